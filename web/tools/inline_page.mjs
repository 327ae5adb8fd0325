// Writes the site's page from its template with its first frame inside it, so that the browser
// draws the whole window from the page alone: the style sheets in place of the link to the
// first one, the first frame's scripts in place of "<!-- first frame: script -->" and the empty
// grid in place of "<!-- first frame: grid -->", the menu bar in place of "<!-- menus -->" and
// the window's controls in place of "<!-- controls -->".
// Usage: node inline_page.mjs TEMPLATE OUTPUT FRAME_FOLDER STYLE_SHEET SCRIPT
//   FRAME_FOLDER holds what kaznel_first_frame wrote (layout.css, frame_data.js, grid.svg,
//   menus.html, controls.html).
import { readFile, writeFile } from 'node:fs/promises';
import { basename, join } from 'node:path';

const [template, output, frame, styleSheet, script] = process.argv.slice(2);

function replaceOnce(text, marker, replacement) {
  const at = text.indexOf(marker);
  if (at < 0 || text.indexOf(marker, at + 1) >= 0) {
    throw new Error(`${basename(template)} must hold "${marker}" once`);
  }
  return text.slice(0, at) + replacement + text.slice(at + marker.length);
}

const read = (path) => readFile(path, 'utf8');
const css = (await read(styleSheet)) + (await read(join(frame, 'layout.css')));
const code = `${await read(join(frame, 'frame_data.js'))}\n${await read(script)}`;
if (code.includes('</script')) throw new Error('a script of the first frame ends the page\'s script');
let page = await read(template);
page = replaceOnce(page, `<link rel="stylesheet" href="${basename(styleSheet)}">`,
                   `<style>\n${css}</style>`);
page = replaceOnce(page, '<!-- first frame: script -->', `<script>\n${code}</script>`);
page = replaceOnce(page, '<!-- first frame: grid -->',
                   `<div id="pctCoodFirst" aria-hidden="true">${await read(join(frame, 'grid.svg'))}</div>`);
page = replaceOnce(page, '<!-- menus -->', await read(join(frame, 'menus.html')));
page = replaceOnce(page, '<!-- controls -->', await read(join(frame, 'controls.html')));
await writeFile(output, page);
