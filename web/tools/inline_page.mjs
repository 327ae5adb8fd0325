// Writes the site's page from its template with what its first frame needs inside it, so that
// the browser draws the whole window from the page alone: the style sheet in place of its link,
// and the scripts of the first frame in place of the marker "<!-- first frame -->".
// Usage: node inline_page.mjs TEMPLATE OUTPUT STYLE_SHEET SCRIPT...
import { readFile, writeFile } from 'node:fs/promises';
import { basename } from 'node:path';

const [template, output, styleSheet, ...scripts] = process.argv.slice(2);

function replaceOnce(text, marker, replacement) {
  const at = text.indexOf(marker);
  if (at < 0 || text.indexOf(marker, at + 1) >= 0) {
    throw new Error(`${basename(template)} must hold "${marker}" once`);
  }
  return text.slice(0, at) + replacement + text.slice(at + marker.length);
}

let page = await readFile(template, 'utf8');
const css = await readFile(styleSheet, 'utf8');
page = replaceOnce(page, `<link rel="stylesheet" href="${basename(styleSheet)}">`,
                   `<style>\n${css}</style>`);
const code = (await Promise.all(scripts.map((script) => readFile(script, 'utf8')))).join('\n');
if (code.includes('</script')) throw new Error('a script of the first frame ends the page\'s script');
page = replaceOnce(page, '<!-- first frame -->', `<script>\n${code}</script>`);
await writeFile(output, page);
