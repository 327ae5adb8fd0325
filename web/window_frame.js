// The window's scale on the page. The build puts this script into the page's head, after the
// style sheets (which place every control from the shared layout table in design pixels times
// --s) and the layout data (self.kaznelFrame), so that the first frame shows the whole window
// at the largest scale that fits the browser window. Where the style sheet works the scale out
// itself, the first frame waits for nothing of this script. The module (main.js) lays the
// window out again through self.kaznelWindow.
'use strict';
{
  const { places, teachingExtra, menuBar, smallestScale, scaleQuery } = self.kaznelFrame;
  const root = document.documentElement;
  let scale = 1;  // CSS pixels per design pixel

  // The lists are as wide as their scroll bars (hsbShiki, hsbTangen) make them.
  const widenLists = () => {
    const $ = (id) => document.getElementById(id);
    const width = places.lstShiki[2] + Number($('hsbShiki').value);
    $('lstShiki').style.width = `${width * scale}px`;
    $('lstTangen').style.width = `${(Number($('hsbTangen').value) / 15) * scale}px`;
  };

  // Lays the window out with the teaching parts that show below it (the practice bar `bar`,
  // the derivation panel `panel`); returns the scale.
  const placeWindow = (bar, panel) => {
    const [, , formWidth, designHeight] = places.form;
    // The window grows below its designed area by the teaching parts that show; the menu bar
    // grows with the scale too.
    const formHeight = designHeight + teachingExtra[bar ? 1 : 0][panel ? 1 : 0];
    scale = Math.max(smallestScale, Math.min(window.innerWidth / formWidth,
                                             window.innerHeight / (formHeight + menuBar)));
    root.style.setProperty('--s', String(scale));
    root.classList.toggle('bar', bar);
    root.classList.toggle('panel', panel);
    if (document.getElementById('hsbShiki')) widenLists();
    return scale;
  };

  // Whether the derivation panel showed at the last visit (kept by the module). A browser's
  // storage is slow to open: the first frame shows the window without the panel, and the
  // module adds it.
  const derivationKey = 'kaznel-derivation';
  if (!CSS.supports(scaleQuery)) placeWindow(false, false);
  requestAnimationFrame(() => performance.mark('kaznel-first-frame'));

  self.kaznelWindow = {
    places, placeWindow, widenLists, derivationKey,
    // The empty grid lies over pctCood until the module has drawn the canvas.
    hideEmptyGrid: () => document.getElementById('pctCoodFirst')?.remove(),
  };
}
