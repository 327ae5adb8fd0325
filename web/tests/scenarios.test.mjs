// The scenarios of tests/scenarios/ fed to the page in headless Chromium: at a device scale of
// 1 (a Chromebook's 1366 x 768) by mouse, and at 2 (a tablet's 1180 x 820, touch only) by
// finger and by keys. The desktop's driver (tests/ui/scenario_test.cpp) feeds the same table to
// the Qt window. One page serves every scenario of a scale; the page's test hook (`?test`)
// gives each a fresh program without a reload.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { siteInChromium } from './site_server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const table = join(here, '../../tests/scenarios');

const kScales = [
  { scale: 1, inputs: ['mouse'], context: { viewport: { width: 1366, height: 768 } } },
  {
    scale: 2, inputs: ['touch', 'keys'],
    context: { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, hasTouch: true },
  },
  // Between the two, the grid's picture alone: a laptop at 150 %.
  {
    scale: 1.5, inputs: ['mouse'], only: ['practice_draws_each_task_in_turn', 'row_click_toggles_its_curve'],
    context: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1.5 },
  },
];

const scenarios = readdirSync(table).filter((name) => name.endsWith('.json')).sort()
  .flatMap((name) => JSON.parse(readFileSync(join(table, name), 'utf8')));

// The runs of a scenario at one scale: its inputs there, or keys where it only takes keys; a
// scale that runs `only` some scenarios runs no others.
function inputsOf(scenario, { scale, inputs, only }) {
  if (only && !only.includes(scenario.name)) return [];
  if (scenario.scales && !scenario.scales.includes(scale)) return [];
  const allowed = inputs.filter((input) => !scenario.inputs || scenario.inputs.includes(input));
  if (allowed.length > 0) return allowed;
  return scenario.inputs?.includes('keys') ? ['keys'] : [];
}

// Where the curve y = a(x - p)^2 + q is sampled, as in the desktop's driver
// (tests/ui/scenario_table.cpp): x three or five eighths past a whole unit, inside the grid
// and the domain, where y is at least a fifth of a unit from every grid line and a unit from
// the x axis (its labels), and where none of the step's other curves passes within a third of
// a unit.
function curveSamples(curve, others = []) {
  const { from = -10, to = 10 } = curve;
  const yAt = ({ a, p, q }, x) => a * (x - p) * (x - p) + q;
  const samples = [];
  for (let n = -10; n < 10; ++n) {
    for (const x of [n + 3 / 8, n + 5 / 8]) {
      const y = yAt(curve, x);
      const clear = Math.abs(y - Math.round(y)) >= 0.2 && Math.abs(y) >= 1 && Math.abs(y) <= 9.5 &&
        others.every((other) => other === curve || Math.abs(yAt(other, x) - y) >= 1 / 3);
      if (clear && x >= from + 0.2 && x <= to - 0.2) samples.push([x, y]);
    }
  }
  return samples;
}

let site;

before(async () => {
  site = await siteInChromium();
});

after(async () => {
  await site?.close();
});

// Performs the table's steps on `page` by `input`.
class Driver {
  constructor(page, input) {
    this.page = page;
    this.input = input;
  }

  async point(locator) {
    if (this.input === 'touch') await locator.tap();
    else await locator.click();
  }

  async keys(id, keys) {
    await this.page.focus(`#${id}`);
    for (const key of keys) await this.page.keyboard.press(key);
  }

  async press([gx, gy]) {
    if (this.input === 'keys') {
      const keys = ['Home'];
      for (const [steps, more, less] of [[gx, 'ArrowRight', 'ArrowLeft'], [gy, 'ArrowUp', 'ArrowDown']]) {
        const arrow = steps > 0 ? more : less;
        for (let n = Math.abs(steps); n > 0; n -= n >= 5 ? 5 : 1) keys.push(n >= 5 ? `Shift+${arrow}` : arrow);
      }
      await this.keys('pctCood', [...keys, 'Enter']);
      return;
    }
    const box = await this.page.locator('#pctCood').boundingBox();
    const scale = box.width / 323;
    const x = box.x + (1 + 160 + 16 * gx + 0.5) * scale;
    const y = box.y + (1 + 160 - 16 * gy + 0.5) * scale;
    if (this.input === 'touch') await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  // A command button: pointed at, or by keys focused and Space.
  async command(id) {
    if (this.input === 'keys') await this.keys(id, ['Space']);
    else await this.point(this.page.locator(`#${id}`));
  }

  async menu(id) {
    const title = await this.page.locator(`#${id}`)
      .evaluate((item) => item.closest('.menu').querySelector(':scope > button').id);
    await this.point(this.page.locator(`#${title}`));
    await this.point(this.page.locator(`#${id}`));
  }

  async answer(caption) {
    const box = this.page.locator('#msgBox[open]');
    await box.waitFor();
    if (caption === 'Escape') await this.page.keyboard.press('Escape');
    else await this.point(box.locator('#msgButtons button', { hasText: caption }));
  }

  async pupil(name) {
    await this.page.fill('#txtPupilName', name);
    await this.point(this.page.locator('#cmdPupilOK'));
    // The name box's close event, which starts the practice, comes after the click.
    await this.page.locator('#lblFeedback').waitFor({ state: 'visible' });
  }

  async perform(step) {
    if (step.press) await this.press(step.press);
    else if (step.key) await this.keys(step.on, step.key);
    else if (step.command) await this.command(step.command);
    else if (step.mode) await this.point(this.page.locator(`#${step.mode}`));
    else if (step.menu) await this.menu(step.menu);
    else if (step.row) await this.point(this.page.locator(`#${step.row[0]} [role="option"]`).nth(step.row[1]));
    else if (step.answer) await this.answer(step.answer);
    else if (step.pupil) await this.pupil(step.pupil);
  }

  text(id) {
    return this.page.locator(`#${id}`).textContent();
  }

  async check(step) {
    const page = this.page;
    if (step.list) assert.deepEqual(await page.locator('#lstShiki [role="option"]').allTextContents(), step.list);
    if ('count' in step) assert.equal(await this.text('lblNline'), step.count);
    for (const [id, text] of Object.entries(step.label ?? {})) assert.equal(await this.text(id), text, id);
    if ('strip' in step) assert.equal(await page.getAttribute('#pctShiki', 'aria-label'), step.strip);
    if ('spoken' in step) assert.equal(await page.getAttribute('#pctShiki', 'aria-description'), step.spoken);
    // The live region repeats a text by adding a no-break space.
    if ('heard' in step) assert.equal((await this.text('speech')).replace(/\u00a0$/, ''), step.heard);
    if (step.selected) {
      const [id, index] = step.selected;
      const flags = await page.locator(`#${id} [role="option"]`).evaluateAll(
        (rows) => rows.map((row) => row.getAttribute('aria-selected') === 'true'));
      assert.equal(flags.indexOf(true), index, `selected in ${id}`);
    }
    for (const [key, enabled] of [['enabled', true], ['disabled', false]]) {
      for (const id of step[key] ?? []) {
        const state = await page.locator(`#${id}`).evaluate(
          (element) => !element.disabled && element.getAttribute('aria-disabled') !== 'true');
        assert.equal(state, enabled, `${id} ${key}`);
      }
    }
    if (step.box) {
      const box = page.locator('#msgBox[open]');
      await box.waitFor();
      assert.equal(await this.text('msgText'), step.box.text);
      if (step.box.buttons) assert.deepEqual(await box.locator('#msgButtons button').allTextContents(), step.box.buttons);
    }
    for (const curve of step.curves ?? []) await this.checkCurve(curve, step.curves);
  }

  // Whether the curve's colour is shown on the grid's canvas within two design pixels of each
  // sample point.
  async checkCurve(curve, others) {
    const samples = curveSamples(curve, others);
    assert.ok(samples.length >= 2, 'too few clear points on the curve');
    const found = await this.page.evaluate(([points, colour]) => {
      const canvas = document.getElementById('pctCood');
      const ratio = canvas.width / 321;
      const context = canvas.getContext('2d');
      return points.map(([x, y]) => {
        const px = 160 + 16 * x;
        const py = 160 - 16 * y;
        const left = Math.floor((px - 2) * ratio);
        const top = Math.floor((py - 2) * ratio);
        const size = Math.ceil(5 * ratio) + 1;
        const data = context.getImageData(left, top, size, size).data;
        for (let i = 0; i < data.length; i += 4) {
          if (data[i] === colour[0] && data[i + 1] === colour[1] && data[i + 2] === colour[2]) return true;
        }
        return false;
      });
    }, [samples, curve.colour]);
    const expected = curve.shown ?? true;
    const wrong = samples.filter((_, i) => found[i] !== expected).map(([x]) => x);
    assert.deepEqual(wrong, [], `y=${curve.a}(x-${curve.p})^2+${curve.q} ${expected ? 'missing' : 'shown'} at x`);
  }
}

for (const scale of kScales) {
  describe(`scenarios at a device scale of ${scale.scale}`, () => {
    let context;
    let page;
    const errors = [];
    before(async () => {
      context = await site.browser.newContext(scale.context);
      page = await context.newPage();
      // A step that fails fails at once, not after half a minute.
      page.setDefaultTimeout(5000);
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(`${site.address}?test`);
      await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
    });
    after(async () => {
      await context?.close();
    });

    for (const scenario of scenarios) {
      for (const input of inputsOf(scenario, scale)) {
        test(`${scenario.name} by ${input}`, async () => {
          await page.evaluate(() => window.kaznelReset());
          const driver = new Driver(page, input);
          for (const [index, step] of scenario.steps.entries()) {
            try {
              await driver.perform(step);
              await driver.check(step);
            } catch (error) {
              error.message = `step ${index + 1} ${JSON.stringify(step)}: ${error.message}`;
              throw error;
            }
          }
          assert.equal(await page.locator('#msgBox[open]').count(), 0, 'a box is left open');
          assert.deepEqual(errors, []);
        });
      }
    }
  });
}
