// The window's places on the page: every control from the shared layout table, at the largest
// scale that fits the browser window. The build puts this script into the page itself, after
// the controls and after the layout data (self.kaznelFrame), so that the window stands whole,
// with the empty grid where pctCood will draw, at the very first frame. The module (main.js)
// then lays the window out through self.kaznelWindow.
'use strict';
{
  const { places, teachingPlaces, teachingExtra, emptyGrid } = self.kaznelFrame;
  const $ = (id) => document.getElementById(id);
  let scale = 1;  // CSS pixels per design pixel

  const place = (id, [left, top, width, height]) => {
    const element = $(id);
    if (!element) return;
    Object.assign(element.style, {
      left: `${left * scale}px`, top: `${top * scale}px`,
      width: `${width * scale}px`, height: `${height * scale}px`,
    });
  };

  // The lists are as wide as their scroll bars (hsbShiki, hsbTangen) make them.
  const widenLists = () => {
    const [left, top, width, height] = places.lstShiki;
    place('lstShiki', [left, top, width + Number($('hsbShiki').value), height]);
    const [tLeft, tTop, , tHeight] = places.lstTangen;
    place('lstTangen', [tLeft, tTop, Number($('hsbTangen').value) / 15, tHeight]);
  };

  // Places the window, with the teaching parts that show (the practice bar `bar`, the
  // derivation panel `panel`) below it; returns the scale.
  const placeWindow = (bar, panel) => {
    const [, , formWidth, designHeight] = places.form;
    // The window grows below its designed area by the teaching parts that show; the menu bar
    // grows with the scale too, 20 design pixels high.
    const formHeight = designHeight + teachingExtra[bar ? 1 : 0][panel ? 1 : 0];
    scale = Math.max(0.5, Math.min(window.innerWidth / formWidth,
                                   window.innerHeight / (formHeight + 20)));
    document.documentElement.style.setProperty('--s', String(scale));
    // The menu bar's height and border (page.css), not measured: a measure would lay the
    // page out once more before its first frame.
    const menuHeight = 20 * scale + 1;
    Object.assign($('frmKaku').style, {
      width: `${formWidth * scale}px`, height: `${formHeight * scale}px`,
      left: `${Math.max(0, (window.innerWidth - formWidth * scale) / 2)}px`,
      top: `${menuHeight}px`,
    });
    for (const [id, rect] of Object.entries(places)) if (id !== 'form') place(id, rect);
    for (const [id, rect] of Object.entries(teachingPlaces[bar ? 1 : 0])) {
      place(id, rect);
      $(id).hidden = id === 'pctDerivation' ? !panel : !bar;
    }
    widenLists();
    place('pctCoodFirst', places.pctCood);
    return scale;
  };

  // The empty grid lies over pctCood until the module has drawn the canvas.
  const holder = document.createElement('div');
  holder.id = 'pctCoodFirst';
  holder.setAttribute('aria-hidden', 'true');
  holder.innerHTML = emptyGrid;
  $('frmKaku').append(holder);

  // Whether the derivation panel showed at the last visit (kept by the module).
  const derivationKey = 'kaznel-derivation';
  placeWindow(false, localStorage.getItem(derivationKey) === 'true');
  requestAnimationFrame(() => performance.mark('kaznel-first-frame'));

  self.kaznelWindow = {
    places, placeWindow, widenLists, derivationKey,
    hideEmptyGrid: () => holder.remove(),
  };
}
