// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's benchmarks, run by bench/web.sh against the site served on 127.0.0.1; prints
// one JSON object with the measurements.
//   node web.mjs URL ROUNDS TICK_SECONDS
// - first frame: from navigation to the frame after the one in which the game drew its welcome,
//   against a blank page's own first paint, in alternating rounds, each in a fresh profile;
// - the same first frame over an emulated 10 Mbit/s link with 40 ms of latency;
// - the tick: when the game's 500 ms timer wakes up, over TICK_SECONDS of a draw left idle, in
//   Chromium and in Firefox.
import {launch, windowPlace} from "./page.mjs";

const [url, roundsText, tickText] = process.argv.slice(2);
const rounds = Number(roundsText);
const tickSeconds = Number(tickText);

// The game's first frame, on the page's clock (0 is the navigation's start): the welcome is
// mirrored to the page as the window first shows, Qt paints and composes it in the next
// animation frame, and the browser shows that in the one after.
function watchFirstFrame() {
    window.vadelumeFirstFrame = new Promise(resolve => {
        const wait = () => {
            const text = document.getElementById("leitor-texto");
            if (!text) {
                requestAnimationFrame(wait);
                return;
            }
            // Qt composes in the frame after the text is set; that frame shows in the next.
            new MutationObserver(() => requestAnimationFrame(() =>
                requestAnimationFrame(() => resolve(performance.now()))))
                .observe(text, {childList: true, characterData: true, subtree: true});
        };
        wait();
    });
}

async function gameFirstFrame(browser, network) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (network)
        await page.emulateNetworkConditions(network);
    await page.evaluateOnNewDocument(watchFirstFrame);
    await page.goto(url);
    const at = await page.evaluate(() => window.vadelumeFirstFrame);
    await context.close();
    return at;
}

async function blankFirstPaint(browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url + "blank.html");
    const at = await page.evaluate(() => new Promise(resolve => {
        const seen = () => performance.getEntriesByName("first-paint")[0];
        const poll = () => (seen() ? resolve(seen().startTime) : requestAnimationFrame(poll));
        poll();
    }));
    await context.close();
    return at;
}

// Every timeout the page asks for, with when it was asked for, its delay and when it ran, and
// when a pointer was last released.
function watchTimeouts() {
    const browserSetTimeout = window.setTimeout.bind(window);
    window.vadelumeTimeouts = [];
    window.setTimeout = function (callback, delay, ...rest) {
        if (typeof callback !== "function")
            return browserSetTimeout(callback, delay, ...rest);
        const entry = {asked: performance.now(), delay: Number(delay) || 0, ran: null};
        window.vadelumeTimeouts.push(entry);
        return browserSetTimeout(function (...args) {
            entry.ran = performance.now();
            return callback.apply(this, args);
        }, delay, ...rest);
    };
    window.addEventListener("pointerup", () => { window.vadelumeReleased = performance.now(); }, true);
}

// The game's tick among the timeouts the page asked for. Qt asks for one timeout at a time, due
// when its nearest timer is: as Começar starts the tick, one due 500 ms later, and then the
// tick's are due on that half-second grid (the others wake the loop ahead of the tick). A tick
// runs in the last timeout due on its grid point (Qt asks again if woken a little early); its
// lateness is against the grid.
function ticksOf(timeouts, released) {
    const start = timeouts.find(t => t.asked >= released && Math.abs(t.delay - 500) <= 2);
    if (!start)
        return {ticks: 0, intervals: [], late: []};
    const first = start.asked + start.delay;
    const ranAt = new Map();
    for (const t of timeouts) {
        const k = Math.round((t.asked + t.delay - first) / 500);
        if (t.ran !== null && t.asked >= start.asked && k >= 0 &&
            Math.abs(t.asked + t.delay - (first + 500 * k)) <= 3)
            ranAt.set(k, Math.max(ranAt.get(k) ?? -Infinity, t.ran));
    }
    const ticks = [...ranAt].sort((a, b) => a[0] - b[0]);
    const ran = ticks.map(([, at]) => at);
    return {
        ticks: ticks.length,
        intervals: ran.slice(1).map((at, i) => at - ran[i]),
        late: ticks.map(([k, at]) => at - (first + 500 * k))
    };
}

async function tick(name) {
    const browser = await launch(name);
    try {
        const page = await browser.newPage();
        await page.setViewport({width: 800, height: 600});
        await page.evaluateOnNewDocument(watchTimeouts);
        await page.goto(url);
        await page.waitForFunction(() =>
            document.getElementById("leitor-texto").textContent.length > 0, {timeout: 60000});
        const place = await windowPlace(page);
        const start = place.centreOf("botao1");
        await page.mouse.click(start.x, start.y);
        const from = await page.evaluate(() => performance.now());
        await page.waitForFunction(until => performance.now() > until,
                                   {timeout: (tickSeconds + 30) * 1000, polling: 1000},
                                   from + tickSeconds * 1000);
        const {timeouts, released} = await page.evaluate(() =>
            ({timeouts: window.vadelumeTimeouts, released: window.vadelumeReleased}));
        return ticksOf(timeouts, released);
    } finally {
        await browser.close();
    }
}

const chromium = await launch("chromium");
const pairs = [];
for (let i = 0; i < rounds; i++) {
    // Alternating which goes first, so that neither always meets a warmer browser.
    if (i % 2 === 0) {
        const blank = await blankFirstPaint(chromium);
        pairs.push({blank, game: await gameFirstFrame(chromium)});
    } else {
        const game = await gameFirstFrame(chromium);
        pairs.push({blank: await blankFirstPaint(chromium), game});
    }
}
const slow = {download: 10e6 / 8, upload: 10e6 / 8, latency: 40};
const slowRounds = [];
for (let i = 0; i < Math.min(rounds, 5); i++)
    slowRounds.push(await gameFirstFrame(chromium, slow));
await chromium.close();

const ticks = {chromium: await tick("chromium"), firefox: await tick("firefox")};
console.log(JSON.stringify({pairs, slowRounds, ticks}));
