// The page: the main window's face in the browser. The program's logic is the shared C++
// (kaznel.wasm, web/bindings.cpp); this file forwards every event to the session and shows
// what the session holds afterwards. The page's own first frame (window_frame.js, inside the
// page) has placed the window already; this module lays it out from then on.
const {
  derivationKey: kDerivationKey, hideEmptyGrid, placeWindow, places, widenLists,
} = self.kaznelWindow;

const kPixelsPerPoint = 96 / 72;
// The window's numbers and the menus' keys, from the program's tables (frame_data.js).
const {
  visibleRows: kVisibleRows, unitRow: kUnitRow, fishInterval: kFishInterval, gridCursor: kCursor,
  menuKeys: kMenuKeys, shortcuts: kShortcuts,
} = self.kaznelFrame;
// Font families of the surfaces' design, as the device's own fonts.
const kFamilies = {
  'ＭＳ 明朝': '"MS Mincho", "ＭＳ 明朝", "Hiragino Mincho ProN", "Noto Serif CJK JP", "Noto Serif JP", "IPAMincho", serif',
  System: 'system-ui, "Hiragino Sans", "Noto Sans CJK JP", "IPAPGothic", sans-serif',
};
// The glyph of each icon of the box table (app/box_rules.h).
const kIcons = { stop: '⛔', question: '❓', exclamation: '⚠️' };
const kModeOptions = ['optZeniki', 'optChuou', 'optHanbun', 'optChouten'];

const $ = (id) => document.getElementById(id);

// The key table's name of a key (app/key_rules.h): a key held with Ctrl, Alt or Meta belongs to
// menus and shortcuts.
const kKeyNames = {
  ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down', Home: 'Home',
  End: 'End', Enter: 'Enter', ' ': 'Space', Delete: 'Delete', Escape: 'Escape',
};
function keyOf(event) {
  if (event.altKey || event.ctrlKey || event.metaKey) return kaznel.Key.Other;
  return kaznel.Key[kKeyNames[event.key] ?? 'Other'];
}

// Paints glyphs for the C++ surfaces: the coverage of the text's pixels, its top-left corner at
// (0, 0) and its baseline one font ascent lower, as the desktop paints it.
class CanvasTextPainter {
  constructor() {
    this.canvas = new OffscreenCanvas(1, 1);
    this.context = this.canvas.getContext('2d', { willReadFrequently: true });
    // The strip typesets a formula as many short runs, the same ones at every redraw.
    this.glyphs = new Map();
  }

  font(pixelSize, family, bold) {
    return `${bold ? 'bold ' : ''}${pixelSize}px ${kFamilies[family] ?? kFamilies.System}`;
  }

  lineSpacing(points, family, bold) {
    const size = Math.max(1, Math.round(points * kPixelsPerPoint));
    this.context.font = this.font(size, family, bold);
    const m = this.context.measureText('Mｙ');
    return Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
  }

  paint(text, pixelSize, family, bold) {
    const key = `${pixelSize}\u0000${family}\u0000${bold}\u0000${text}`;
    let glyphs = this.glyphs.get(key);
    if (!glyphs) {
      if (this.glyphs.size > 2000) this.glyphs.clear();
      glyphs = this.rasterise(text, pixelSize, family, bold);
      this.glyphs.set(key, glyphs);
    }
    return glyphs;
  }

  rasterise(text, pixelSize, family, bold) {
    const context = this.context;
    context.font = this.font(pixelSize, family, bold);
    const m = context.measureText(text);
    const width = Math.max(1, Math.ceil(m.width));
    const height = Math.max(1, Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent));
    this.canvas.width = width;
    this.canvas.height = height;
    context.font = this.font(pixelSize, family, bold);
    context.fillStyle = '#000';
    context.textBaseline = 'alphabetic';
    context.fillText(text, 0, m.fontBoundingBoxAscent);
    const rgba = context.getImageData(0, 0, width, height).data;
    const alpha = new Uint8Array(width * height);
    for (let i = 0; i < alpha.length; ++i) alpha[i] = rgba[i * 4 + 3];
    return { width, height, alpha };
  }
}

// The module and the lesson material load side by side; the material is put into the module's
// file system once both are there.
async function fetchBytes(url) {
  try {
    const response = await fetch(url);
    return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
  } catch {
    return null;
  }
}
const indexes = { data: fetchBytes('data/index.ind'), units: fetchBytes('units/index.ind') };
const loading = import('./kaznel.js').then((module) => module.default());
const kShuffleKey = 'kaznel-practice-shuffled';
// While the module compiles away from this thread, the fonts of the grid's labels and of the
// strip are found and loaded, which their first glyphs would otherwise wait for.
const painter = new CanvasTextPainter();
for (const family of ['System', 'ＭＳ 明朝']) painter.rasterise('O-5ｘｙ通過点', 18, family, true);
const kaznel = await loading;
performance.mark('kaznel-module');
let scale = 1;  // CSS pixels per design pixel
let legendBars = [];
// The grid's keyboard cursor, in the grid surface's design pixels; drawn over the canvas after
// the surface's pixels, never into them.
const gridCursor = { shown: false, x: 0, y: 0, dirty: false };
// What the screen reader is to hear after the command that runs: the grid's announcement, or
// else the strip's new reading.
const speech = { grid: null, strip: null };
// The teaching parts below the window: which show, and whether the layout must follow.
const teaching = { bar: false, panel: false, moved: false };

// What the session asks of the page (MainView and the boxes).
const page = {
  painter,
  setInputControlsEnabled(enabled) {
    for (const id of kaznel.inputSet()) setEnabled($(id), enabled);
  },
  showLegend(bars) {
    // Drawn once the command is done (refresh), when the list's rows stand where they will.
    legendBars = bars;
  },
  showUnits(titles) {
    fillList($('lstTangen'), titles);
  },
  showUnitSelection(index) {
    const units = $('lstTangen');
    selectRow(units, index);
    units.children[index]?.scrollIntoView({ block: 'nearest' });
  },
  showMode(mode) {
    $(kModeOptions[mode]).checked = true;
  },
  showGridCursor(shown, x, y) {
    const changed = shown !== gridCursor.shown || x !== gridCursor.x || y !== gridCursor.y;
    Object.assign(gridCursor, { shown, x, y });
    gridCursor.dirty ||= changed;
  },
  showStripText(text, spoken) {
    const strip = $('pctShiki');
    setAttribute(strip, 'aria-label', text.replaceAll('\r\n', ''));
    setAttribute(strip, 'aria-description', spoken);
    speech.strip = spoken;
  },
  announce(text) {
    speech.grid = text;
  },
  openLoadDialog() {
    // A cancelled chooser says nothing; the next load replaces the waiting dialog.
    const chooser = $('fileChooser');
    chooser.value = '';
    chooser.click();
  },
  openSaveDialog() {
    rememberFocus();
    const dialog = $('frmSave');
    $('txtFileName').value = '';
    dialog.returnValue = '';
    dialog.showModal();
  },
  openHelp() {
    rememberFocus();
    showHelpText('usage.txt');
    const dialog = $('frmHelp');
    if (!dialog.open) dialog.show();
    placeHelp();
  },
  openAbout() {
    rememberFocus();
    $('lblVersion').textContent = kaznel.versionLine;
    $('frmAbout').showModal();
  },
  showDerivationPanel(shown) {
    teaching.panel = shown;
    teaching.moved = true;
  },
  showDerivationText(text) {
    $('txtDerivation').textContent = text;
  },
  showControls(names, shown) {
    for (const id of names) $(id).style.visibility = shown ? '' : 'hidden';
  },
  showPracticeBar(shown) {
    teaching.bar = shown;
    teaching.moved = true;
  },
  askPupilName() {
    rememberFocus();
    const dialog = $('frmPupilName');
    $('txtPupilName').value = '';
    dialog.returnValue = '';
    dialog.showModal();
  },
  savePracticeResults(bytes, name) {
    download(new Uint8Array(bytes), name, 'text/csv');
  },
  endProgram() {
    // A page cannot close itself: it returns to its starting state.
    window.location.reload();
  },
  // A box as the box table describes it (PageMessages::RuleOf): its buttons, the focused one,
  // the answer of Escape.
  showMessage(text, rule, title) {
    const box = $('msgBox');
    rememberFocus();
    $('msgTitle').textContent = title;
    $('msgText').textContent = text.replaceAll('\r\n', '\n');
    $('msgIcon').textContent = kIcons[rule.icon] ?? '';
    const buttons = $('msgButtons');
    buttons.replaceChildren();
    // Closing it gives the focus back (the dialogs' close, below).
    const answerWith = (answer) => {
      box.close();
      act(() => session.answer(answer));
    };
    for (const { caption, answer } of rule.buttons) {
      const button = document.createElement('button');
      button.textContent = caption;
      button.addEventListener('click', () => answerWith(answer));
      buttons.append(button);
      if (answer === rule.defaultAnswer) button.autofocus = true;
    }
    box.oncancel = (event) => {
      event.preventDefault();
      answerWith(rule.closeAnswer);
    };
    box.onkeydown = (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const pressed = rule.buttons.find(({ letter }) => letter && letter === event.key.toUpperCase());
      if (!pressed) return;
      event.preventDefault();
      answerWith(pressed.answer);
    };
    box.showModal();
    const index = rule.buttons.findIndex(({ answer }) => answer === rule.defaultAnswer);
    buttons.children[Math.max(0, index)].focus();
  },
};

// Unsaved formulas are kept in the browser's storage under a key of this tab's own, so that a
// closed tab or a crash loses nothing. The tab holds a lock of that name while it is open (where
// the browser has locks); a kept list whose tab holds no lock is offered at the next visit.
const kRecoveryPrefix = 'kaznel-recovery-';
const newRecoveryKey = () => kRecoveryPrefix + (crypto.randomUUID?.() ?? `${Date.now()}-${Math.random()}`);
const recoveryKey = newRecoveryKey();
navigator.locks?.request(recoveryKey, () => new Promise(() => {}));
async function findLeftover() {
  const held = new Set(((await navigator.locks?.query())?.held ?? []).map((lock) => lock.name));
  for (let i = 0; i < localStorage.length; ++i) {
    const key = localStorage.key(i);
    if (key.startsWith(kRecoveryPrefix) && key !== recoveryKey && !held.has(key)) return key;
  }
  return null;
}
const leftoverKey = await findLeftover().catch(() => null);
Object.assign(page, {
  keepRecovery(bytes) {
    try {
      localStorage.setItem(recoveryKey, btoa(String.fromCharCode(...bytes)));
    } catch { /* storage full or refused: the list stays unsaved, as without the copy */ }
  },
  forgetRecovery() {
    localStorage.removeItem(recoveryKey);
  },
  takeLeftover() {
    if (!leftoverKey) return null;
    const kept = localStorage.getItem(leftoverKey);
    localStorage.removeItem(leftoverKey);
    if (!kept) return null;
    localStorage.setItem(recoveryKey, kept);
    return Uint8Array.from(atob(kept), (c) => c.charCodeAt(0));
  },
  returnLeftover() {
    // Under a key that no tab holds, so the next visit offers it again.
    const kept = localStorage.getItem(recoveryKey);
    localStorage.removeItem(recoveryKey);
    if (kept) localStorage.setItem(newRecoveryKey(), kept);
  },
});

let session = new kaznel.PageSession(page);

function setEnabled(element, enabled) {
  if ('disabled' in element && element.tagName !== 'DIV' && element.tagName !== 'IMG' &&
      element.tagName !== 'LABEL') {
    element.disabled = !enabled;
  } else {
    element.setAttribute('aria-disabled', String(!enabled));
  }
}

function enabled(element) {
  return !element.disabled && element.getAttribute('aria-disabled') !== 'true';
}

// Runs a command of the session, then shows what it changed. The time from the command to
// the canvases updated is kept as a performance measure for the page's benchmark.
function act(command) {
  const start = performance.now();
  speech.grid = speech.strip = null;
  command();
  refresh();
  speak(speech.grid ?? speech.strip);
  performance.measure('kaznel-command', { start });
}

// The live region: a text that differs from the last is read at once; the same text again
// (the same key at the grid's edge) is read again too.
function speak(text) {
  if (text === null) return;
  const live = $('speech');
  live.textContent = live.textContent === text ? `${text}\u00a0` : text;
}

// --- The layout -------------------------------------------------------------------------

// The whole window at the largest scale that fits the browser window; the canvases hold the
// device's own pixels at that scale.
function layOut() {
  teaching.moved = false;
  scale = placeWindow(teaching.bar, teaching.panel);
  const deviceScale = scale * (window.devicePixelRatio || 1);
  session.setScale(deviceScale);
  const legend = $('pctColor');
  legend.width = Math.round(legend.clientWidth * (window.devicePixelRatio || 1));
  legend.height = Math.round(legend.clientHeight * (window.devicePixelRatio || 1));
  shownLegend = null;
  for (const list of [$('lstShiki'), $('lstTangen')]) sizeRows(list);
  placeHelp();
  refresh();
}

// --- Lists --------------------------------------------------------------------------------

function rowHeight(list) {
  return list === $('lstShiki') ? (list.clientHeight / kVisibleRows) : kUnitRow * scale;
}

function sizeRows(list) {
  const height = `${rowHeight(list)}px`;
  for (const row of list.children) row.style.height = row.style.lineHeight = height;
}

function fillList(list, texts) {
  while (list.children.length > texts.length) list.lastChild.remove();
  texts.forEach((text, i) => {
    let row = list.children[i];
    if (!row) {
      row = document.createElement('div');
      row.setAttribute('role', 'option');
      row.id = `${list.id}-${i}`;
      row.setAttribute('aria-selected', 'false');
      list.append(row);
    }
    if (row.textContent !== text) row.textContent = text;
    if (row.title !== text) row.title = text;
  });
  sizeRows(list);
}

// Sets an attribute only where it changes: a write of the same value still costs the browser
// a new layout of the window at the next redraw.
function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

function selectRow(list, index) {
  [...list.children].forEach((row, i) => setAttribute(row, 'aria-selected', String(i === index)));
  if (index >= 0) setAttribute(list, 'aria-activedescendant', `${list.id}-${index}`);
  else list.removeAttribute('aria-activedescendant');
}

function listIndexAt(list, event) {
  const row = event.target.closest('[role="option"]');
  return row ? [...list.children].indexOf(row) : -1;
}

// --- Showing the session -----------------------------------------------------------------

function sized(canvas, width, height) {
  return canvas.width === width && canvas.height === height;
}

function paint(canvas, width, height, pixels) {
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  // The pixels are a view into the module's memory, already in the canvas's byte order.
  canvas.getContext('2d').putImageData(
    new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length),
                  width, height), 0, 0);
}

// The legend's bars as drawn last, or null once the layout has moved them.
let shownLegend = null;

function drawLegend() {
  const canvas = $('pctColor');
  const bars = JSON.stringify(legendBars);
  if (bars === shownLegend) return;
  shownLegend = bars;
  const context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  const list = $('lstShiki');
  const ratio = canvas.width / Math.max(1, canvas.clientWidth);
  // Each bar stands level with the middle of its row of lstShiki.
  const offset = list.getBoundingClientRect().top + list.clientTop -
    canvas.getBoundingClientRect().top - canvas.clientTop;
  context.lineWidth = 3 * scale * ratio;
  for (const bar of legendBars) {
    const y = (offset + (bar.row + 0.5) * rowHeight(list)) * ratio;
    context.strokeStyle = `#${bar.colour.toString(16).padStart(6, '0')}`;
    if (bar.hidden) {
      // A hidden curve's bar is hollow: its outline only.
      const thin = scale * ratio;
      context.lineWidth = thin;
      context.strokeRect(thin / 2, y - context.lineWidth, canvas.width - thin, 2 * thin);
      context.lineWidth = 3 * scale * ratio;
      continue;
    }
    context.beginPath();
    context.moveTo(0, y);
    context.lineTo(canvas.width, y);
    context.stroke();
  }
}

// The keyboard cursor on its own canvas over the grid's drawing area, at the grid canvas's
// resolution: a square around the point with ticks, as on the desktop. The grid's pixels are
// never drawn on, so the cursor goes without a trace.
function paintCursor() {
  const grid = $('pctCood');
  const canvas = $('pctCoodCursor');
  Object.assign(canvas.style, {
    left: `${grid.offsetLeft + grid.clientLeft}px`, top: `${grid.offsetTop + grid.clientTop}px`,
    width: `${grid.clientWidth}px`, height: `${grid.clientHeight}px`,
  });
  const resized = canvas.width !== grid.width || canvas.height !== grid.height;
  if (resized) {
    canvas.width = grid.width;
    canvas.height = grid.height;
  }
  // Clearing a canvas of the device's size costs more than the rest of a redraw.
  if (!resized && !gridCursor.dirty) return;
  const context = canvas.getContext('2d');
  context.clearRect(0, 0, canvas.width, canvas.height);
  gridCursor.dirty = false;
  if (!gridCursor.shown) return;
  const ratio = canvas.width / session.gridDesignWidth();
  const x = (gridCursor.x + 0.5) * ratio;
  const y = (gridCursor.y + 0.5) * ratio;
  const half = kCursor.halfSide * ratio;
  context.strokeStyle = kCursor.colour;
  context.lineWidth = Math.max(kCursor.penWidth, kCursor.penWidth * ratio);
  context.strokeRect(x - half, y - half, 2 * half, 2 * half);
  context.beginPath();
  for (const [dx, dy] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) {
    context.moveTo(x + dx * half, y + dy * half);
    context.lineTo(x + 2 * dx * half, y + 2 * dy * half);
  }
  context.stroke();
}

// Above a scale of 1 the grid is the session's picture stroked smooth over the grid's lines,
// as the desktop paints it: the widths, dots and colours come from the shared C++.
const gridLines = { canvas: null, version: -1 };
// The picture the canvas shows (a copy of its data), or null: most commands leave the grid as
// it is, and stroking it again costs the browser far more than comparing it.
let shownPicture = null;

function samePicture(a, b) {
  if (a === null || b === null || a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

function paintSmoothGrid(canvas) {
  const width = session.gridWidth();
  const height = session.gridHeight();
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    shownPicture = null;
  }
  // The lines change only with the scale: kept on a canvas of their own, copied at each redraw.
  if (gridLines.version !== session.gridLinesVersion()) {
    gridLines.version = session.gridLinesVersion();
    gridLines.canvas = new OffscreenCanvas(width, height);
    paint(gridLines.canvas, width, height, session.gridLinePixels());
    shownPicture = null;
  }
  const picture = session.gridPicture();
  if (samePicture(picture, shownPicture)) return;
  // The data is a view into the module's memory, which the next command reuses.
  shownPicture = picture.slice();
  const context = canvas.getContext('2d');
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.drawImage(gridLines.canvas, 0, 0);
  const ratio = session.gridScale();
  const centre = kaznel.smoothPixelCentre * ratio;
  context.setTransform(ratio, 0, 0, ratio, centre, centre);
  strokePicture(context, shownPicture);
}

// Strokes the picture of PageSession.gridPicture (its layout is described there).
function strokePicture(context, data) {
  const width = kaznel.smoothCurveWidth;
  const colour = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
  context.lineWidth = width;
  context.lineCap = 'round';
  context.lineJoin = 'round';
  let at = 0;
  const curves = data[at++];
  for (let c = 0; c < curves; ++c) {
    const style = colour(data[at++]);
    const dotted = data[at++] === 1;
    const pieces = data[at++];
    const markers = data[at++];
    context.strokeStyle = style;
    context.setLineDash(dotted ? [kaznel.smoothDotDash * width, kaznel.smoothDotGap * width] : []);
    context.beginPath();
    for (let p = 0; p < pieces; ++p) {
      const segments = data[at++];
      context.moveTo(data[at++], data[at++]);
      for (let s = 0; s < segments; ++s, at += 4) {
        context.quadraticCurveTo(data[at], data[at + 1], data[at + 2], data[at + 3]);
      }
    }
    context.stroke();
    if (markers > 0) {
      context.fillStyle = style;
      context.beginPath();
      for (let m = 0; m < markers; ++m, at += 2) {
        context.moveTo(data[at] + kaznel.smoothMarkerRadius, data[at + 1]);
        context.arc(data[at], data[at + 1], kaznel.smoothMarkerRadius, 0, 2 * Math.PI);
      }
      context.fill();
    }
  }
  context.setLineDash([]);
  const vertexMarkers = data[at++];
  context.strokeStyle = colour(kaznel.vertexMarkerColour);
  for (let v = 0; v < vertexMarkers; ++v, at += 2) {
    context.beginPath();
    context.arc(data[at], data[at + 1], kaznel.smoothVertexRadius, 0, 2 * Math.PI);
    context.stroke();
  }
}

function refresh() {
  if (teaching.moved) {
    layOut();
    return;
  }
  // A surface is painted again only where its pixels changed, or its canvas has not its size.
  if (session.gridSmooth()) {
    paintSmoothGrid($('pctCood'));
  } else if (session.takeGridChange() || !sized($('pctCood'), session.gridWidth(), session.gridHeight())) {
    paint($('pctCood'), session.gridWidth(), session.gridHeight(), session.gridPixels());
    shownPicture = null;
  }
  paintCursor();
  if (teaching.panel && (session.takeDerivationChange() ||
      !sized($('pctDerivation'), session.derivationWidth(), session.derivationHeight()))) {
    paint($('pctDerivation'), session.derivationWidth(), session.derivationHeight(),
          session.derivationPixels());
  }
  if ($('lblFeedback').value !== session.feedbackLabel()) {
    $('lblFeedback').value = session.feedbackLabel();
  }
  if (session.takeStripChange() || !sized($('pctShiki'), session.stripWidth(), session.stripHeight())) {
    paint($('pctShiki'), session.stripWidth(), session.stripHeight(), session.stripPixels());
  }
  const list = $('lstShiki');
  const texts = [];
  for (let i = 0; i < session.formulaCount(); ++i) texts.push(session.formulaText(i));
  fillList(list, texts);
  [...list.children].forEach((row, i) => {
    const hidden = !session.curveShown(i);
    row.classList.toggle('hidden', hidden);
    setAttribute(row, 'aria-label', session.speakListEntry(i));
  });
  selectRow(list, session.selectedFormula());
  const top = session.topFormula();
  const wantedScroll = top * rowHeight(list);
  if (Math.abs(list.scrollTop - wantedScroll) > 1) {
    scrollingByProgram = true;
    list.scrollTop = wantedScroll;
  }
  for (const [id, text] of [['lblCood', session.cursorLabel()], ['lblNline', session.countLabel()],
    ['lblFileName', session.fileNameLabel()]]) {
    if ($(id).textContent !== text) $(id).textContent = text;
  }
  drawLegend();
}

// --- Events ------------------------------------------------------------------------------

// The grid: design pixel under the pointer, inside the frame.
function track(event) {
  const grid = $('pctCood');
  session.trackCursor(event.offsetX / scale, event.offsetY / scale);
  $('lblCood').value = session.cursorLabel();
  // The pointer hides the keyboard cursor.
  if (gridCursor.dirty) paintCursor();
  return grid;
}

const grid = $('pctCood');
let touchDown = false;
grid.addEventListener('pointermove', (event) => {
  track(event);
});
grid.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  grid.focus();
  track(event);
  if (event.pointerType === 'mouse') {
    act(() => session.gridPress());
  } else {
    // A finger or a pen shows the snapped point while it moves and presses where it lifts.
    touchDown = true;
    grid.setPointerCapture(event.pointerId);
  }
});
grid.addEventListener('pointerup', (event) => {
  if (!touchDown) return;
  touchDown = false;
  track(event);
  act(() => session.gridPress());
});
grid.addEventListener('pointercancel', () => { touchDown = false; });
// A cursor key changes only the cursor, lblCood and what is heard: the rest of the page stays.
function moveCursor(key, fiveUnits) {
  const start = performance.now();
  speech.grid = null;
  session.gridKeyInput(key, fiveUnits, false);
  $('lblCood').value = session.cursorLabel();
  paintCursor();
  speak(speech.grid);
  performance.measure('kaznel-command', { start });
}

// The grid's keys, as the key table (app/key_rules.h) reads them; Tab and every key it gives no
// meaning on the grid go on as usual.
grid.addEventListener('keydown', (event) => {
  const key = keyOf(event);
  const action = kaznel.gridKeyAction(key);
  if (action === kaznel.GridKeyAction.None) return;
  event.preventDefault();
  if (action === kaznel.GridKeyAction.Move) {
    moveCursor(key, event.shiftKey);
  } else if (key !== kaznel.Key.Space) {
    act(() => session.gridKeyInput(key, event.shiftKey, event.repeat));
  }
  // Space presses when it is let go, as a button does: a box that the press opens must not
  // take the release as its own click.
});
grid.addEventListener('keyup', (event) => {
  const key = keyOf(event);
  if (key === kaznel.Key.Space && kaznel.gridKeyAction(key) === kaznel.GridKeyAction.Press) {
    act(() => session.gridKeyInput(key, false, false));
  }
});

function clickable(id, command) {
  const element = $(id);
  element.addEventListener('click', () => {
    if (!enabled(element)) return;
    closeMenus();
    act(command);
  });
}

// Buttons, their pictures and the menu items run the same commands. Menu items act even
// while an input has the buttons disabled.
const commands = {
  AllClear: () => session.deleteAllFormulas(),
  Delete: () => session.deleteFormula(),
  Help: () => session.help(),
  Load: () => session.loadCommand(),
  End: () => session.quitProgram(),
  Save: () => session.saveCommand(),
  DispAll: () => session.displayAll(),
  SenClear: () => session.eraseGraph(),
};
for (const [name, command] of Object.entries(commands)) {
  clickable(`cmd${name}`, command);
  if ($(`img${name}`)) clickable(`img${name}`, command);
}
const menuItems = {
  mnuRead: commands.Load, mnuSave: commands.Save, mnuEnd: commands.End,
  mnuDelete: commands.Delete, mnuAllDelete: commands.AllClear,
  mnuGraphDisplay: commands.DispAll, mnuErace: commands.SenClear,
  mnuUsage: commands.Help, mnuAbout: () => session.about(),
  mnuDerivation: () => {
    const shown = !session.derivationShown();
    localStorage.setItem(kDerivationKey, String(shown));
    $('mnuDerivation').setAttribute('aria-checked', String(shown));
    session.setDerivationShown(shown);
  },
  mnuPractice: () => session.startPractice(0),
  mnuPracticeReading: () => session.startPractice(1),
  mnuPracticeShuffle: () => {
    const shuffled = $('mnuPracticeShuffle').getAttribute('aria-checked') !== 'true';
    localStorage.setItem(kShuffleKey, String(shuffled));
    $('mnuPracticeShuffle').setAttribute('aria-checked', String(shuffled));
    session.setPracticeShuffled(shuffled);
  },
  mnuPracticeEnd: () => session.endPractice(),
};
// Paper (印刷, 画像として保存, ワークシート) is loaded the first time it is used.
for (const id of ['mnuExportImage', 'mnuPrint', 'mnuWorksheet']) {
  $(id).addEventListener('click', async () => {
    leaveMenus();
    (await import('./paper.js')).runPaper(id, kaznel, session, act, download);
  });
}
clickable('cmdPracticeAnswer', () => session.practiceAnswer());
clickable('cmdPracticeNext', () => session.practiceNext());
clickable('cmdPracticeEnd', () => session.endPractice());
for (const [id, command] of Object.entries(menuItems)) {
  $(id).addEventListener('click', () => {
    leaveMenus();
    act(command);
  });
}

// --- Menus and the focus ------------------------------------------------------------------

// The control that had the keyboard before a menu or a window took it, and gets it back when
// that closes: never the page's body. A menu's title counts (the keyboard may be on the bar).
let focusBefore = null;
function rememberFocus() {
  const active = document.activeElement;
  if (active && active !== document.body && !active.closest('[role="menu"], dialog')) {
    focusBefore = active;
  }
}
function restoreFocus() {
  const back = focusBefore;
  const usable = back?.isConnected && enabled(back) && back.checkVisibility?.() !== false;
  (usable ? back : grid).focus();
}
for (const dialog of document.querySelectorAll('dialog')) {
  dialog.addEventListener('close', () => {
    const active = document.activeElement;
    if (!active || active === document.body || dialog.contains(active)) restoreFocus();
  });
}

// The menu bar: a click or Alt and a title's letter opens a menu, the keys of the menu table
// move in it (kMenuKeys), a choice, Escape or a click elsewhere closes it.
const menuTitles = [...document.querySelectorAll('.menu > button')];
const itemsOf = (title) => [...title.nextElementSibling.querySelectorAll('[role^="menuitem"]')];
const openTitle = () => menuTitles.find((t) => t.getAttribute('aria-expanded') === 'true');

function closeMenus() {
  for (const title of menuTitles) setAttribute(title, 'aria-expanded', 'false');
}
// Closes the open menu and gives the keyboard back to the control that had it.
function leaveMenus() {
  if (!openTitle()) return;
  closeMenus();
  restoreFocus();
}
// Opens `title`'s menu with the keyboard on item `at` (-1: the last).
function openMenu(title, at = 0) {
  closeMenus();
  title.setAttribute('aria-expanded', 'true');
  itemsOf(title).at(at)?.focus();
}
for (const title of menuTitles) {
  // A press of the pointer moves the keyboard to the title: the control before is kept first.
  title.addEventListener('pointerdown', () => { if (!openTitle()) rememberFocus(); });
  title.addEventListener('click', (event) => {
    event.stopPropagation();
    if (title.getAttribute('aria-expanded') === 'true') {
      leaveMenus();
      return;
    }
    // Enter or Space on a title gives a click of no count.
    if (!openTitle() && event.detail === 0) rememberFocus();
    openMenu(title);
  });
}
document.addEventListener('click', closeMenus);

$('menus').addEventListener('keydown', (event) => {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  const title = openTitle();
  const action = kMenuKeys[event.key];
  const n = menuTitles.length;
  if (!title) {
    // The keyboard on a closed title: down or up opens it, left and right go along the bar.
    const at = menuTitles.indexOf(document.activeElement);
    const open = { next: 0, previous: -1 }[action];
    if (at < 0 || (open === undefined && !['nextMenu', 'previousMenu'].includes(action))) return;
    event.preventDefault();
    if (open !== undefined) {
      rememberFocus();
      openMenu(menuTitles[at], open);
    } else {
      menuTitles[(at + (action === 'nextMenu' ? 1 : n - 1)) % n].focus();
    }
    return;
  }
  const items = itemsOf(title);
  const at = items.indexOf(document.activeElement);
  const t = menuTitles.indexOf(title);
  if (!action) {
    // An item's underlined letter runs it.
    const item = items.find((i) => i.querySelector('u')?.textContent === event.key.toUpperCase());
    if (item) {
      event.preventDefault();
      item.click();
    }
    return;
  }
  event.preventDefault();
  switch (action) {
    case 'next': items[(at + 1) % items.length].focus(); break;
    case 'previous': items.at(at < 0 ? -1 : at - 1).focus(); break;
    case 'first': items[0].focus(); break;
    case 'last': items.at(-1).focus(); break;
    case 'nextMenu': openMenu(menuTitles[(t + 1) % n]); break;
    case 'previousMenu': openMenu(menuTitles[(t + n - 1) % n]); break;
    case 'run': document.activeElement.click(); break;
    case 'close': leaveMenus(); break;
  }
});

// Keys anywhere on the page, unless a box waits for its answer: Alt and a menu's letter opens
// the menu, the menu table's keys run their items (the browser keeps Ctrl++, Ctrl+- and
// Ctrl+0 for its zoom), Escape closes an open menu.
document.addEventListener('keydown', (event) => {
  if (event.defaultPrevented || document.querySelector('dialog:modal')) return;
  if (event.altKey && !event.ctrlKey && !event.metaKey) {
    // The key's place, not its character: Alt with a letter types another character on some
    // systems.
    const letter = event.code.startsWith('Key') ? event.code.slice(3) : '';
    const title = menuTitles.find((t) => t.getAttribute('aria-keyshortcuts') === `Alt+${letter}`);
    if (!title) return;
    event.preventDefault();
    if (!openTitle()) rememberFocus();
    openMenu(title);
    return;
  }
  const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  const item = kShortcuts[`${event.ctrlKey || event.metaKey ? 'Ctrl+' : ''}${key}`];
  if (item && !event.altKey && !event.shiftKey) {
    event.preventDefault();
    if (!event.repeat) $(item).click();
  } else if (event.key === 'Escape') {
    leaveMenus();
  }
});

for (const id of kModeOptions) {
  $(id).addEventListener('change', () => act(() => session.selectMode(Number($(id).value))));
}

// The formula list: a click shows the formula and hides or shows its curve.
const formulas = $('lstShiki');
let scrollingByProgram = false;
formulas.addEventListener('click', (event) => {
  const index = listIndexAt(formulas, event);
  if (index >= 0 && enabled(formulas)) act(() => session.clickFormula(index));
});
// The lists' keys, as the key table reads them; keys it gives no meaning there go on as usual.
function forwardListKey(list, event, forward) {
  const key = keyOf(event);
  if (key === kaznel.Key.Other || !enabled(list)) return;
  let handled = false;
  act(() => { handled = forward(key); });
  if (handled) event.preventDefault();
}
formulas.addEventListener('keydown', (event) => {
  forwardListKey(formulas, event, (key) => session.formulaListKey(key));
});
formulas.addEventListener('scroll', () => {
  if (scrollingByProgram) {
    scrollingByProgram = false;
    return;
  }
  session.listScrolled(Math.round(formulas.scrollTop / rowHeight(formulas)));
  drawLegend();
});

const units = $('lstTangen');
units.addEventListener('click', (event) => {
  const index = listIndexAt(units, event);
  if (index < 0 || !enabled(units)) return;
  act(() => session.clickUnit(index));
});
units.addEventListener('keydown', (event) => {
  forwardListKey(units, event, (key) => session.unitListKey(key));
});

for (const id of ['hsbShiki', 'hsbTangen']) $(id).addEventListener('input', () => widenLists());

// The load dialog: the browser's file chooser, or a file dropped on the page.
async function putUpload(file) {
  const path = `/upload/${file.name}`;
  kaznel.putFile(path, new Uint8Array(await file.arrayBuffer()));
  return path;
}
$('fileChooser').addEventListener('change', async () => {
  const file = $('fileChooser').files[0];
  if (!file) return;
  const path = await putUpload(file);
  act(() => session.loadFromDialog(path, file.name, () => {}));
  act(() => session.loadDialogClosed());
});
document.addEventListener('dragover', (event) => event.preventDefault());
document.addEventListener('drop', async (event) => {
  event.preventDefault();
  const file = event.dataTransfer.files[0];
  if (file) {
    const path = await putUpload(file);
    act(() => session.openFile(path));
  }
});

// The save dialog: the name, then the shared save flow writes the file into the page's file
// system, and the browser downloads it.
$('frmSave').addEventListener('close', () => {
  const dialog = $('frmSave');
  if (dialog.returnValue !== 'ok') {
    act(() => session.saveDialogClosed());
    return;
  }
  // The shared save-name rule makes the name (and asks about one it changed).
  act(() => session.saveTyped($('txtFileName').value, (outcome, name) => {
    if (outcome === 0) download(kaznel.takeFile(`/tmp/${name}`), name);
    if (outcome === 2) {
      page.openSaveDialog();
      return;
    }
    session.saveDialogClosed();
  }));
});

// The practice's name box: the name starts practice, a cancel starts nothing.
$('frmPupilName').addEventListener('close', () => {
  const dialog = $('frmPupilName');
  if (dialog.returnValue === 'ok') {
    act(() => session.pupilNamed($('txtPupilName').value.trim()));
  } else {
    act(() => session.pupilNameCancelled());
  }
});

function download(bytes, name, type = 'application/octet-stream') {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

// The help and version windows.
function showHelpText(file) {
  $('txtHelp').textContent = kaznel.helpText(file).replaceAll('\r\n', '\n');
}
for (const id of ['cmdUsage', 'cmdLearn', 'cmdEditCW']) {
  $(id).addEventListener('click', () => showHelpText($(id).dataset.file));
}
// Help stays open while the pupil works: it takes the list's side of the window and never
// covers the grid. Escape closes it as it closes a box.
function placeHelp() {
  const dialog = $('frmHelp');
  if (!dialog.open) return;
  const grid = $('pctCood').getBoundingClientRect();
  const top = $('menus').getBoundingClientRect().bottom;
  Object.assign(dialog.style, {
    left: '0px', top: `${top}px`, width: `${Math.max(0, grid.left - 4)}px`,
    maxHeight: `${window.innerHeight - top}px`,
  });
}
$('frmHelp').addEventListener('keydown', (event) => {
  if (event.key === 'Escape') $('frmHelp').close();
});
$('cmdReturn').addEventListener('click', () => $('frmHelp').close());
$('Command1').addEventListener('click', () => $('frmAbout').close());

// The fish swims while its timer runs; a click starts or stops it, a double-click puts it to
// sleep for good.
const fish = new kaznel.PageFish();
const fishPicture = $('imgFish');
let fishTimer = 0;
let fishKind = 0;
let fishRight = false;
let fishAsleep = false;
function showFish() {
  fishPicture.src = `images/fish_${fishRight ? 'right' : 'left'}_${fishKind}.png`;
}
fishPicture.addEventListener('click', () => {
  if (fishAsleep) return;
  fishKind = fish.nextKind();
  showFish();
  if (fishTimer) {
    clearInterval(fishTimer);
    fishTimer = 0;
  } else {
    fishTimer = setInterval(() => {
      const left = Math.round(fishPicture.offsetLeft / scale);
      const move = fish.move(left, places.pctColor[0]);
      fishRight = move.right;
      if (move.turnLeft) fishKind = fish.nextKind();
      showFish();
      fishPicture.style.left = `${move.left * scale}px`;
    }, kFishInterval);
  }
});
fishPicture.addEventListener('dblclick', () => { fishAsleep = true; });

// --- Start ---------------------------------------------------------------------------------

// The lesson material comes with the site; a school's own units (units/index.ind) too, where
// the site has them. The help texts follow once the window shows.
async function fetchInto(url, path) {
  const bytes = await fetchBytes(url);
  if (bytes) kaznel.putFile(path, bytes);
}
// The unit titles need only the indexes; the units' files follow while the window shows.
async function putIndex(site, folder) {
  const index = await indexes[site];
  if (index) kaznel.putFile(`${folder}/index.ind`, index);
  return index ? folder : null;
}
function fetchUnitFiles(site, folder) {
  if (!folder) return [];
  return kaznel.unitFilesOf(folder)
    .map((path) => fetchInto(`${site}/${path.slice(folder.length + 1)}`, path));
}
const unitFolders = await Promise.all([putIndex('data', '/data'), putIndex('units', '/units')]);

// Names for screen readers, and the Tab order: the controls stand in the document in that
// order (their places come from the layout, not from the order).
for (const [id, name] of Object.entries(kaznel.controlNames())) {
  const element = $(id);
  if (element.tagName === 'IMG') element.alt = name;
  else element.setAttribute('aria-label', name);
}
{
  const form = $('frmKaku');
  for (const id of kaznel.tabOrder()) form.append($(id));
}

document.title = kaznel.caption;
window.addEventListener('resize', layOut);
// A zoom of the page or a move to another screen changes the device-pixel ratio.
function followDeviceScale() {
  layOut();
  matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`)
    .addEventListener('change', followDeviceScale, { once: true });
}
// The scale comes first, so that the start draws its text once, at the device's pixels.
followDeviceScale();
session.start();
// The choices kept from the last visit.
if (localStorage.getItem(kShuffleKey) === 'true') {
  $('mnuPracticeShuffle').setAttribute('aria-checked', 'true');
  session.setPracticeShuffled(true);
}
if (localStorage.getItem(kDerivationKey) === 'true') {
  $('mnuDerivation').setAttribute('aria-checked', 'true');
  session.setDerivationShown(true);
}
// The scenario tests run one scenario after another on one page (`?test`): each gets a fresh
// program, as a reload would give, in a fraction of the time.
if (new URLSearchParams(window.location.search).has('test')) {
  window.kaznelReset = () => {
    // A practice left running gives its controls back, through its summary box answered No.
    if (session.practising()) {
      session.endPractice();
      session.answer(7);
    }
    for (const dialog of document.querySelectorAll('dialog[open]')) dialog.close();
    session.delete();
    session = new kaznel.PageSession(page);
    layOut();
    session.start();
    selectRow($('lstTangen'), -1);
    kModeOptions.forEach((id, mode) => { $(id).checked = mode === session.mode(); });
    for (const list of [$('lstShiki'), $('lstTangen')]) list.scrollTop = 0;
    $('speech').textContent = '';
    refresh();
    grid.focus();
  };
}
performance.mark('kaznel-started');
refresh();
hideEmptyGrid();
grid.focus();
requestAnimationFrame(() => {
  performance.mark('kaznel-ready');
  act(() => session.offerLeftover());
});
await Promise.all([
  ...fetchUnitFiles('data', unitFolders[0]),
  ...fetchUnitFiles('units', unitFolders[1]),
  ...['usage.txt', 'learn.txt', 'edit.txt'].map((name) => fetchInto(`data/${name}`, `/data/${name}`)),
]);
document.documentElement.dataset.ready = 'true';

// Offline use: the service worker keeps the whole site. Browsers allow one only on HTTPS or on
// this machine; elsewhere the page works online as it is.
// A school's units are not part of the build: the worker is told which files they are, since
// the first visit fetched them before it was there.
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js')
    .then(() => navigator.serviceWorker.ready)
    .then((registration) => {
      if (!unitFolders[1]) return;
      const files = kaznel.unitFilesOf(unitFolders[1])
        .map((path) => `units/${path.slice(unitFolders[1].length + 1)}`);
      registration.active?.postMessage({ keep: ['units/index.ind', ...files] });
    })
    .catch(() => {});
}
