// Writes the site's service worker from its template: the list of the build's files, and a
// build name drawn from their content, so that any change of any file makes a new worker.
// Usage: node precache.mjs TEMPLATE SITE_FOLDER   (writes SITE_FOLDER/sw.js)
import { createHash } from 'node:crypto';
import { readdir, readFile, writeFile } from 'node:fs/promises';
import { join, relative, sep } from 'node:path';

const [template, site] = process.argv.slice(2);

// What the page never needs offline: the worker itself, a school's units (kept as they are
// fetched) and the licence texts.
const kLeftOut = new Set(['sw.js', 'units', 'LICENSE', 'NOTICES.txt']);

// Every file under `folder`, as site paths, but those left out.
async function filesUnder(folder) {
  const files = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    const name = relative(site, path).split(sep).join('/');
    if (kLeftOut.has(name)) continue;
    if (entry.isDirectory()) files.push(...(await filesUnder(path)));
    else files.push(name);
  }
  return files;
}

const files = (await filesUnder(site)).sort();
const hash = createHash('sha256');
for (const file of files) hash.update(`${file}\0`).update(await readFile(join(site, file)));
const build = hash.digest('hex').slice(0, 16);
const text = (await readFile(template, 'utf8'))
  .replace("'@BUILD@'", JSON.stringify(build))
  .replace('[/* @FILES@ */]', JSON.stringify(['./', ...files], null, 2));
await writeFile(join(site, 'sw.js'), text);
