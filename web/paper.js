// Paper on the page: 印刷, 画像として保存 and ワークシート of the File menu. The shared C++ decides
// what each asks and checks (session.startPaper), lays the paper out as the desktop does and
// writes it as SVG (session.finishPaper); this module shows the question as a dialog, measures
// text with the browser's fonts, puts the pages where print shows them and hands files over.

// The kinds of the dialog's controls (the C++ enum PaperFieldKind), from the module.
let Kind = null;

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

// The characters of `text` (each once) that no font of the page draws in `font`: the browser
// draws each as it draws a character that no font has, an empty box.
function unprintable(text, font) {
  const size = Number(/(\d+)px/.exec(font)?.[1] ?? 16);
  const canvas = document.createElement('canvas');
  canvas.width = 2 * size;
  canvas.height = 2 * size;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const ink = (character) => {
    context.clearRect(0, 0, canvas.width, canvas.height);
    context.font = font;
    context.textBaseline = 'top';
    context.fillText(character, size / 4, size / 4);
    return context.getImageData(0, 0, canvas.width, canvas.height).data;
  };
  const noGlyph = ink('\u{10FFFD}');
  let missing = '';
  for (const character of new Set(text)) {
    if (/\s/.test(character)) continue;
    if (ink(character).every((value, i) => value === noGlyph[i])) missing += character;
  }
  return missing;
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
    case Kind.Integer:
    case Kind.Decimal:
      Object.assign(control, { min: field.minimum, max: field.maximum, step: field.step });
      control.value = field.number.toFixed(field.decimals);
      break;
    case Kind.Text:
      control.value = field.text;
      break;
    case Kind.Check:
    case Kind.Radio:
      control.checked = field.number !== 0;
      break;
    case Kind.List:
      control.selectedIndex = field.number;
      break;
    case Kind.Note:
      control.textContent = field.label;
      break;
  }
}

// The control of `field` with what goes around it: a label before spin boxes, texts and lists,
// a label around check boxes and radio buttons.
function rowOf(field) {
  const make = (tag, properties = {}) => Object.assign(document.createElement(tag), properties);
  if (field.kind === Kind.Note) return [make('p', { id: field.name, className: 'wide' })];
  if (field.kind === Kind.Check || field.kind === Kind.Radio) {
    const control = make('input', { id: field.name, type: field.kind === Kind.Check ? 'checkbox' : 'radio' });
    if (field.kind === Kind.Radio) control.name = 'paperStyle';
    const label = make('label', { className: 'wide' });
    label.append(control, ` ${field.label}`);
    return [label];
  }
  const label = make('label', { htmlFor: field.name, textContent: field.label });
  let control;
  if (field.kind === Kind.List) {
    control = make('select', { id: field.name });
    control.append(...field.items.map((item) => make('option', { textContent: item })));
  } else {
    control = make('input', { id: field.name, type: field.kind === Kind.Text ? 'text' : 'number', autocomplete: 'off' });
  }
  if (!field.suffix) return [label, control];
  const box = make('span');
  const suffix = make('span', { id: `${field.name}Suffix`, textContent: field.suffix });
  control.setAttribute('aria-describedby', suffix.id);
  box.append(control, suffix);
  return [label, box];
}

// What the controls of `fields` hold, as the shared C++ reads them: [{id, number, text}].
function answerOf(fields) {
  const answer = [];
  for (const field of fields) {
    const control = document.getElementById(field.name);
    let number = 0;
    if (field.kind === Kind.Integer || field.kind === Kind.Decimal) number = Number(control.value);
    if (field.kind === Kind.Check || field.kind === Kind.Radio) number = control.checked ? 1 : 0;
    if (field.kind === Kind.List) number = control.selectedIndex;
    if (field.kind !== Kind.Note) {
      answer.push({ id: field.id, number, text: field.kind === Kind.Text ? control.value : '' });
    }
  }
  return answer;
}

// Where the keyboard goes once the dialog is gone: where it was, or, when that was an item of a
// menu that has closed since, the menu's title.
function returnPoint() {
  const active = document.activeElement;
  const menu = active?.closest?.('.menu');
  if (menu) return menu.querySelector(':scope > button');
  return active && active !== document.body ? active : document.getElementById('mnuFile');
}

// Asks the options in a modal dialog built from the shared `form`; resolves to the controls'
// answer, or null when the teacher cancels (Escape, キャンセル).
function askOptions(session, form) {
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
    for (const field of session.refillPaper(form.question, answerOf(form.fields)).fields) fill(field);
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
      const answer = dialog.returnValue === 'ok' ? answerOf(form.fields) : null;
      dialog.remove();
      returnTo?.focus();
      resolve(answer);
    }, { once: true });
  });
}

async function exportImage(picture, kaznel, download) {
  if (picture.type === kaznel.ImageType.Svg) {
    download(picture.svg, `${picture.name}.svg`, 'image/svg+xml');
  } else {
    const drawn = new Uint8Array(await (await pngOf(picture.svg, picture.scale)).arrayBuffer());
    const png = kaznel.pngAtScale(drawn, picture.scale);
    download(png, `${picture.name}.png`, 'image/png');
  }
}

// Runs the File menu's paper item `id` of the page's `session` of the `kaznel` module: asks its
// options, then makes the paper. `act` runs a command as the page's other commands run,
// `download(data, name, type)` hands a file over.
export async function runPaper(id, kaznel, session, act, download) {
  Kind = kaznel.PaperFieldKind;
  const question = {
    mnuPrint: kaznel.PaperQuestion.Print,
    mnuWorksheet: kaznel.PaperQuestion.Worksheet,
    mnuExportImage: kaznel.PaperQuestion.Export,
  }[id];
  let form = null;
  act(() => { form = session.startPaper(question); });
  if (!form) return;
  const answer = await askOptions(session, form);
  if (!answer) return;
  let paper = null;
  act(() => { paper = session.finishPaper(question, answer, measure, unprintable); });
  if (!paper) return;
  if (question === kaznel.PaperQuestion.Export) {
    await exportImage(paper, kaznel, download);
  } else {
    printPages(paper);
  }
}
