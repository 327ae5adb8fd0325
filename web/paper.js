// Paper on the page: 印刷, 画像として保存 and ワークシート of the File menu. The shared C++ lays
// the paper out as the desktop does and writes it as SVG (session.paper); this module measures
// text for it with the browser's fonts, puts the pages where print shows them and hands files
// over.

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

// The choice of PNG or SVG, as the desktop's save box offers them.
function askImageType() {
  let dialog = document.getElementById('dlgExportImage');
  if (!dialog) {
    dialog = document.createElement('dialog');
    dialog.id = 'dlgExportImage';
    dialog.setAttribute('aria-label', '画像として保存');
    const choices = [['png', 'PNG 画像 (*.png)'], ['svg', 'SVG 図形 (*.svg)'], ['', 'キャンセル']];
    for (const [value, caption] of choices) {
      const button = document.createElement('button');
      button.id = `cmdExport${value || 'Cancel'}`;
      button.textContent = caption;
      button.addEventListener('click', () => dialog.close(value));
      dialog.append(button);
    }
    document.body.append(dialog);
  }
  dialog.returnValue = '';
  dialog.showModal();
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
  });
}

async function exportImage(session, kaznel, download) {
  const type = await askImageType();
  if (!type) return;
  const picture = session.paper('svg', measure);
  if (!picture) return;
  if (type === 'svg') {
    download(picture.svg, `${picture.name}.svg`, 'image/svg+xml');
  } else {
    const drawn = new Uint8Array(await (await pngOf(picture.svg, picture.scale)).arrayBuffer());
    const png = kaznel.pngAtScale(drawn, picture.scale);
    download(png, `${picture.name}.png`, 'image/png');
  }
}

// Runs the File menu's paper item `id` of the page's `session` of the `kaznel` module; `act` runs
// a command as the page's other commands run, `download(data, name, type)` hands a file over.
export function runPaper(id, kaznel, session, act, download) {
  const items = {
    mnuPrint: () => act(() => {
      const paper = session.paper('print', measure);
      if (paper) printPages(paper);
    }),
    mnuWorksheet: () => act(() => {
      const paper = session.paper('worksheet', measure);
      if (paper) printPages(paper);
    }),
    mnuExportImage: () => exportImage(session, kaznel, download),
  };
  return items[id]();
}
