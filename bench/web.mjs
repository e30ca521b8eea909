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

// Every timeout of 100 ms or more the page asks for, with when it was asked for and when it
// ran: the game's timer is the only one that long while a draw waits.
function watchTimeouts() {
    const browserSetTimeout = window.setTimeout.bind(window);
    window.vadelumeTimeouts = [];
    window.setTimeout = function (callback, delay, ...rest) {
        if (typeof callback !== "function" || !(delay >= 100))
            return browserSetTimeout(callback, delay, ...rest);
        const entry = {asked: performance.now(), delay, ran: null};
        window.vadelumeTimeouts.push(entry);
        return browserSetTimeout(function (...args) {
            entry.ran = performance.now();
            return callback.apply(this, args);
        }, delay, ...rest);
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
        const ran = await page.evaluate(after => window.vadelumeTimeouts
            .filter(t => t.ran !== null && t.asked >= after && Math.abs(t.delay - 500) <= 500)
            .map(t => t.ran), from);
        const intervals = ran.slice(1).map((t, i) => t - ran[i]);
        // Lateness against the grid of the first tick: the timer keeps to its grid.
        const late = ran.map((t, i) => t - (ran[0] + 500 * i));
        return {ticks: ran.length, intervals, late};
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
