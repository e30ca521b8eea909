// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's benchmarks, run by bench/web.sh against the site served on 127.0.0.1, in
// Chromium, each round in a fresh profile: what a first visit transfers; the largest
// contentful paint of the game's page against the floor, a plain HTML page with the welcome's
// text and the logo, in alternating rounds, on localhost and over an emulated phone network;
// when the buttons act on that network; Lighthouse's scores (read from its reports). Prints the
// table in Markdown.
//   node web.mjs URL ROUNDS TEXTS.json SITE_DIR LIGHTHOUSE_MOBILE.json LIGHTHOUSE_DESKTOP.json
import {existsSync, readdirSync, readFileSync, statSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {launch} from "./page.mjs";

const [url, roundsText, textsFile, siteDir, mobileReport, desktopReport] = process.argv.slice(2);
const rounds = Number(roundsText);
const texts = JSON.parse(readFileSync(textsFile, "utf8")).texts;
const phoneNetwork = {download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150};

// The floor: the welcome's text and the logo, and nothing else.
const logo = readdirSync(siteDir).find(name => /^logo-.*\.svg$/.test(name));
const escape = text => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
writeFileSync(join(siteDir, "floor.html"), "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head>" +
    "<meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">" +
    `<title>${escape(texts.kWindowCaption)}</title></head><body style="margin:0;background:#3a6ea5">` +
    `<img src="${logo}" width="148" height="247" alt="">` +
    `<p style="white-space:pre-wrap">${escape(texts.kWelcome.replace(/\r\n/g, "\n"))}</p>` +
    "</body></html>\n");

function watchPaint() {
    window.vadelumeLcp = 0;
    new PerformanceObserver(list => {
        for (const entry of list.getEntries())
            window.vadelumeLcp = entry.startTime;
    }).observe({type: "largest-contentful-paint", buffered: true});
}

// One visit in a fresh profile: its largest contentful paint, and on the game's page the bytes
// it transferred and when a press of Avançar > made at that paint changed the text.
async function visit(browser, path, network) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 1024, height: 700});
    if (network)
        await page.emulateNetworkConditions(network);
    await page.evaluateOnNewDocument(watchPaint);
    await page.goto(url + path, {waitUntil: "load"});
    await page.waitForFunction(() => window.vadelumeLcp > 0, {polling: 20});
    const result = {lcp: await page.evaluate(() => window.vadelumeLcp)};
    if (path === "") {
        result.acts = await page.evaluate(() => new Promise(resolve => {
            const text = document.getElementById("texto");
            new MutationObserver(() => resolve(performance.now()))
                .observe(text, {childList: true, characterData: true, subtree: true});
            document.getElementById("botao2").click();
        }));
        result.bytes = await page.evaluate(() =>
            [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
                .reduce((sum, entry) => sum + entry.transferSize, 0));
        result.files = await page.evaluate(() => performance.getEntriesByType("resource").length + 1);
    }
    await context.close();
    return result;
}

const median = values => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const range = values => `${Math.round(Math.min(...values))}–${Math.round(Math.max(...values))}`;

const browser = await launch("chromium");
const local = {game: [], floor: []};
const slow = {game: [], floor: [], acts: []};
let first;
try {
    for (let round = 0; round < rounds; round++) {
        // Alternating, so that a slow stretch of the machine falls on both.
        const order = round % 2 ? ["floor.html", ""] : ["", "floor.html"];
        for (const path of order) {
            const seen = await visit(browser, path, null);
            (path ? local.floor : local.game).push(seen.lcp);
            if (!path)
                first = seen;
        }
    }
    for (let round = 0; round < Math.max(3, rounds >> 2); round++) {
        const game = await visit(browser, "", phoneNetwork);
        slow.game.push(game.lcp);
        slow.acts.push(game.acts);
        slow.floor.push((await visit(browser, "floor.html", phoneNetwork)).lcp);
    }
} finally {
    await browser.close();
}

const scores = report => {
    const {categories} = JSON.parse(readFileSync(report, "utf8"));
    return ["performance", "accessibility", "best-practices", "seo"]
        .map(id => Math.round(categories[id].score * 100));
};
// What the service worker fetches on the first visit: every file of the site, each as the
// server sends it to a browser that takes brotli.
const kept = readdirSync(siteDir).filter(name => !/\.(br|gz)$/.test(name) && name !== "floor.html")
    .reduce((sum, name) => {
        const br = join(siteDir, name + ".br");
        return sum + statSync(existsSync(br) ? br : join(siteDir, name)).size;
    }, 0);
const met = good => (good ? "yes" : "no");
const ratio = median(local.game) / median(local.floor);
const rows = [
    [`a first visit: what the page loads, as the browser counts it (${first.files} files; KB)`,
     (first.bytes / 1000).toFixed(1), "", ""],
    ["a first visit: with all the service worker keeps for offline (every file; KB, compressed)",
     (kept / 1000).toFixed(1), "<= 100", met(kept <= 100000)],
    [`largest contentful paint on localhost, the floor (ms), median [range] of ${rounds}`,
     `${Math.round(median(local.floor))} [${range(local.floor)}]`, "", ""],
    [`largest contentful paint on localhost, the game's page (ms), median [range] of ${rounds}`,
     `${Math.round(median(local.game))} [${range(local.game)}]`, "", ""],
    ["the game's page against the floor, on localhost (ratio of medians)", ratio.toFixed(2),
     "<= 1.3", met(ratio <= 1.3)],
    [`at 1.6 Mbit/s and 150 ms: the floor's largest contentful paint (ms), median of ${slow.floor.length}`,
     Math.round(median(slow.floor)), "", ""],
    [`at 1.6 Mbit/s and 150 ms: the game's largest contentful paint (ms), median of ${slow.game.length}`,
     Math.round(median(slow.game)), "<= 1000", met(median(slow.game) <= 1000)],
    [`at 1.6 Mbit/s and 150 ms: a press of Avançar > at that paint has acted (ms), median of ${slow.acts.length}`,
     Math.round(median(slow.acts)), "<= 2000", met(median(slow.acts) <= 2000)]
];
for (const [name, report] of [["mobile", mobileReport], ["desktop", desktopReport]]) {
    const [performance, accessibility, practices, seo] = scores(report);
    rows.push([`Lighthouse 12.2.3, ${name}: performance`, performance, ">= 95", met(performance >= 95)]);
    rows.push([`Lighthouse 12.2.3, ${name}: accessibility, best practices, SEO`,
               `${accessibility}, ${practices}, ${seo}`, "100, 100, 100",
               met(accessibility === 100 && practices === 100 && seo === 100)]);
}
console.log("| Chromium, headless, site on 127.0.0.1 | Value | Goal | Met |");
console.log("|---|---|---|---|");
for (const row of rows)
    console.log(`| ${row.join(" | ")} |`);
