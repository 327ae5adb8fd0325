// The page: the graph surface pctCood drawn by the shared C++ (kaznel.wasm), the click input of
// the four modes and the formula list lstShiki.
import createKaznel from './kaznel.js';

const kPixelsPerPoint = 96 / 72;
const kFontFamily = 'system-ui, sans-serif';

// Paints glyphs for the C++ surface: the coverage of the text's pixels, its top-left corner at
// (0, 0) and its baseline one font ascent lower, as the desktop paints it.
class CanvasTextPainter {
  constructor() {
    this.canvas = new OffscreenCanvas(1, 1);
    this.context = this.canvas.getContext('2d', { willReadFrequently: true });
  }

  font(pixelSize, bold) {
    return `${bold ? 'bold ' : ''}${pixelSize}px ${kFontFamily}`;
  }

  lineSpacing(points) {
    const size = Math.max(1, Math.round(points * kPixelsPerPoint));
    this.context.font = this.font(size, true);
    const m = this.context.measureText('Mｙ');
    return Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
  }

  paint(text, pixelSize, bold) {
    const context = this.context;
    context.font = this.font(pixelSize, bold);
    const m = context.measureText(text);
    const width = Math.max(1, Math.ceil(m.width));
    const height = Math.max(1, Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent));
    this.canvas.width = width;
    this.canvas.height = height;
    context.font = this.font(pixelSize, bold);
    context.fillStyle = '#000';
    context.textBaseline = 'alphabetic';
    context.fillText(text, 0, m.fontBoundingBoxAscent);
    const rgba = context.getImageData(0, 0, width, height).data;
    const alpha = new Uint8Array(width * height);
    for (let i = 0; i < alpha.length; ++i) alpha[i] = rgba[i * 4 + 3];
    return { width, height, alpha };
  }
}

const kaznel = await createKaznel();
const session = new kaznel.PageSession(new CanvasTextPainter(), window.devicePixelRatio || 1);

const grid = document.getElementById('pctCood');
const list = document.getElementById('lstShiki');
const cursorLabel = document.getElementById('lblCood');
const countLabel = document.getElementById('lblNline');
const strip = document.getElementById('pctShiki');
const status = document.getElementById('status');
const gridContext = grid.getContext('2d');

function paintGrid() {
  const width = session.pixelWidth();
  const height = session.pixelHeight();
  if (grid.width !== width || grid.height !== height) {
    grid.width = width;
    grid.height = height;
  }
  const pixels = new Uint8ClampedArray(session.pixels());
  gridContext.putImageData(new ImageData(pixels, width, height), 0, 0);
}

function showList() {
  const count = session.formulaCount();
  while (list.options.length > count) list.remove(list.options.length - 1);
  for (let i = 0; i < count; ++i) {
    const text = session.formulaText(i);
    if (i < list.options.length) {
      if (list.options[i].text !== text) list.options[i].text = text;
    } else {
      list.add(new Option(text));
    }
  }
  if (count > 0) list.options[count - 1].scrollIntoView({ block: 'nearest' });
}

function showState() {
  paintGrid();
  showList();
  cursorLabel.value = session.cursorLabel();
  countLabel.value = session.countLabel();
  const formula = session.stripText();
  // The strip is the page's to draw yet: it shows the formula, or the prompt's word.
  strip.textContent = formula || session.prompt();
  const message = session.takeMessage();
  if (message) status.textContent = message;
  document.querySelectorAll('input[name="mode"]').forEach((option) => {
    option.disabled = !session.controlsEnabled();
  });
}

// Design pixel under the pointer, inside the frame.
function track(event) {
  session.trackCursor(Math.floor(event.offsetX), Math.floor(event.offsetY));
}

grid.addEventListener('pointermove', (event) => {
  track(event);
  cursorLabel.value = session.cursorLabel();
});
grid.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  // A touch has no movement before it: the press itself says where.
  track(event);
  status.textContent = '';
  session.click();
  showState();
});

document.querySelectorAll('input[name="mode"]').forEach((option) => {
  option.addEventListener('change', () => {
    session.selectMode(Number(option.value));
    showState();
  });
});

// A zoom of the page or a move to another screen changes the device-pixel ratio.
function followDeviceScale() {
  const scale = window.devicePixelRatio || 1;
  session.setScale(scale);
  paintGrid();
  matchMedia(`(resolution: ${scale}dppx)`).addEventListener('change', followDeviceScale, {
    once: true,
  });
}
followDeviceScale();
showState();
document.documentElement.dataset.ready = 'true';
