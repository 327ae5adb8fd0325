// Paper on the page: 印刷, 画像として保存 and ワークシート of the File menu. The shared C++ decides
// what each asks (session.paperForm), lays the paper out as the desktop does and writes it as
// SVG (session.paper); this module shows the question as a dialog, measures text with the
// browser's fonts, puts the pages where print shows them and hands files over.

const measuring = document.createElement('canvas').getContext('2d');

// The page's text measurer for the C++: the advance and the font's ascent and descent (where a
// browser does not tell the font's, those of a typical Japanese face at the font's size).
function measure(text, font) {
  measuring.font = font;
  const metrics = measuring.measureText(text);
  const size = Number(/(\d+)px/.exec(font)?.[1] ?? 16);
  return {
    width: metrics.width,
    ascent: metrics.fontBoundingBoxAscent ?? 0.88 * size,
    descent: metrics.fontBoundingBoxDescent ?? 0.12 * size,
  };
}

function parseSvg(text) {
  return new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
}

// The print container: shown by print media alone, one sheet a page at its true size.
function printContainer() {
  let container = document.getElementById('paperPrint');
  if (!container) {
    container = document.createElement('div');
    container.id = 'paperPrint';
    document.body.append(container);
  }
  let pageSize = document.getElementById('paperPageSize');
  if (!pageSize) {
    pageSize = document.createElement('style');
    pageSize.id = 'paperPageSize';
    document.head.append(pageSize);
  }
  return { container, pageSize };
}

function printPages(paper) {
  const { container, pageSize } = printContainer();
  pageSize.textContent = `@page { size: ${paper.widthMm}mm ${paper.heightMm}mm; margin: 0; }`;
  container.replaceChildren(...paper.pages.map((svg) => {
    const sheet = document.createElement('div');
    sheet.className = 'paperSheet';
    sheet.append(document.importNode(parseSvg(svg), true));
    return sheet;
  }));
  window.print();
}
window.addEventListener('afterprint', () => document.getElementById('paperPrint')?.replaceChildren());

// The SVG drawn at `scale` pixels a drawing unit on a white canvas, as PNG.
async function pngOf(svg, scale) {
  const [, , width, height] = parseSvg(svg).getAttribute('viewBox').split(' ').map(Number);
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = Math.ceil(width * scale);
    canvas.height = Math.ceil(height * scale);
    const context = canvas.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    return await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  } finally {
    URL.revokeObjectURL(url);
  }
}

// The options dialog's look; it comes with this module, so the page's first visit stays small.
function addOptionsStyle() {
  if (document.getElementById('paperOptionsStyle')) return;
  const style = document.createElement('style');
  style.id = 'paperOptionsStyle';
  style.textContent = `
#frmPaperOptions form { display: grid; grid-template-columns: auto auto; gap: 0.5em 1em;
  align-items: center; justify-items: start; }
#frmPaperOptions .wide { grid-column: 1 / -1; margin: 0; }
#frmPaperOptions input, #frmPaperOptions select { font: inherit; }
#frmPaperOptions input[type="number"] { width: 5em; }
#frmPaperOptions #txtTitle { width: 20em; }
#frmPaperOptions .buttons { justify-self: end; padding: 0.5em 0 0; }`;
  document.head.append(style);
}

// Puts the shared `field`'s range, value and texts into its control.
function fill(field) {
  const control = document.getElementById(field.name);
  switch (field.kind) {
    case 'integer':
    case 'decimal':
      Object.assign(control, { min: field.minimum, max: field.maximum, step: field.step });
      control.value = field.number.toFixed(field.decimals);
      break;
    case 'text':
      control.value = field.text;
      break;
    case 'check':
    case 'radio':
      control.checked = field.number !== 0;
      break;
    case 'list':
      control.selectedIndex = field.number;
      break;
    case 'note':
      control.textContent = field.label;
      break;
  }
}

// The control of `field` with what goes around it: a label before spin boxes, texts and lists,
// a label around check boxes and radio buttons.
function rowOf(field) {
  const make = (tag, properties = {}) => Object.assign(document.createElement(tag), properties);
  if (field.kind === 'note') return [make('p', { id: field.name, className: 'wide' })];
  if (field.kind === 'check' || field.kind === 'radio') {
    const control = make('input', { id: field.name, type: field.kind === 'check' ? 'checkbox' : 'radio' });
    if (field.kind === 'radio') control.name = 'paperStyle';
    const label = make('label', { className: 'wide' });
    label.append(control, ` ${field.label}`);
    return [label];
  }
  const label = make('label', { htmlFor: field.name, textContent: field.label });
  let control;
  if (field.kind === 'list') {
    control = make('select', { id: field.name });
    control.append(...field.items.map((item) => make('option', { textContent: item })));
  } else {
    control = make('input', { id: field.name, type: field.kind === 'text' ? 'text' : 'number', autocomplete: 'off' });
  }
  if (!field.suffix) return [label, control];
  const box = make('span');
  const suffix = make('span', { id: `${field.name}Suffix`, textContent: field.suffix });
  control.setAttribute('aria-describedby', suffix.id);
  box.append(control, suffix);
  return [label, box];
}

// What the controls of `fields` hold, by their names, as the shared C++ reads them.
function valuesOf(fields) {
  const values = {};
  for (const field of fields) {
    const control = document.getElementById(field.name);
    if (field.kind === 'integer' || field.kind === 'decimal') values[field.name] = Number(control.value);
    if (field.kind === 'text') values[field.name] = control.value;
    if (field.kind === 'check' || field.kind === 'radio') values[field.name] = control.checked ? 1 : 0;
    if (field.kind === 'list') values[field.name] = control.selectedIndex;
  }
  return values;
}

// Where the keyboard goes once the dialog is gone: where it was, or, when that was an item of a
// menu that has closed since, the menu's title.
function returnPoint() {
  const active = document.activeElement;
  const menu = active?.closest?.('.menu');
  if (menu) return menu.querySelector(':scope > button');
  return active && active !== document.body ? active : document.getElementById('mnuFile');
}

// Asks the options of paper command `command` in a modal dialog built from the shared `form`;
// resolves to the controls' values, or null when the teacher cancels (Escape, キャンセル).
function askOptions(session, command, form) {
  const returnTo = returnPoint();
  addOptionsStyle();
  document.getElementById('frmPaperOptions')?.remove();
  const dialog = document.createElement('dialog');
  dialog.id = 'frmPaperOptions';
  dialog.setAttribute('aria-labelledby', 'frmPaperOptionsTitle');
  const title = Object.assign(document.createElement('div'),
    { id: 'frmPaperOptionsTitle', className: 'title', textContent: form.caption });
  const body = Object.assign(document.createElement('form'), { method: 'dialog', className: 'body', noValidate: true });
  for (const field of form.fields) body.append(...rowOf(field));
  const buttons = Object.assign(document.createElement('div'), { className: 'buttons wide' });
  const ok = Object.assign(document.createElement('button'), { id: 'cmdPaperOK', value: 'ok', textContent: form.ok });
  const cancel = Object.assign(document.createElement('button'),
    { id: 'cmdPaperCancel', value: 'cancel', type: 'button', textContent: form.cancel });
  cancel.addEventListener('click', () => dialog.close('cancel'));
  buttons.append(ok, cancel);
  body.append(buttons);
  dialog.append(title, body);
  document.body.append(dialog);
  for (const field of form.fields) fill(field);
  // The paper decides the largest grid unit: the fields follow it.
  document.getElementById('cboPaper')?.addEventListener('change', () => {
    for (const field of session.paperForm(command, valuesOf(form.fields)).fields) fill(field);
  });
  // Enter is OK wherever it is pressed, as in the desktop's dialog, except on a button.
  dialog.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.target.tagName === 'BUTTON') return;
    event.preventDefault();
    body.requestSubmit(ok);
  });
  dialog.returnValue = '';
  dialog.showModal();
  body.querySelector('input, select').focus();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      const values = dialog.returnValue === 'ok' ? valuesOf(form.fields) : null;
      dialog.remove();
      returnTo?.focus();
      resolve(values);
    }, { once: true });
  });
}

async function exportImage(picture, kaznel, download) {
  if (picture.type === 'svg') {
    download(picture.svg, `${picture.name}.svg`, 'image/svg+xml');
  } else {
    const drawn = new Uint8Array(await (await pngOf(picture.svg, picture.scale)).arrayBuffer());
    const png = kaznel.pngAtScale(drawn, picture.scale);
    download(png, `${picture.name}.png`, 'image/png');
  }
}

const kCommands = { mnuPrint: 'print', mnuWorksheet: 'worksheet', mnuExportImage: 'svg' };

// Runs the File menu's paper item `id` of the page's `session` of the `kaznel` module: asks its
// options, then makes the paper. `act` runs a command as the page's other commands run,
// `download(data, name, type)` hands a file over.
export async function runPaper(id, kaznel, session, act, download) {
  const command = kCommands[id];
  let form = null;
  act(() => { form = session.paperForm(command, null); });
  if (!form) return;
  const values = await askOptions(session, command, form);
  if (!values) return;
  let paper = null;
  act(() => { paper = session.paper(command, values, measure); });
  if (!paper) return;
  if (command === 'svg') {
    await exportImage(paper, kaznel, download);
  } else {
    printPages(paper);
  }
}
