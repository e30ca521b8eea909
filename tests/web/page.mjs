// SPDX-License-Identifier: GPL-3.0-or-later
// What the checks and the benchmarks share: starting Debian's Chromium or Firefox ESR through
// puppeteer-core, and reading the game's window off the page.
import puppeteer from "puppeteer-core";

// Chromium refuses its sandbox to root; anyone else keeps it. Firefox runs in the caller's X
// session.
export async function launch(name, {extraArgs = [], firefoxPrefs = {}} = {}) {
    if (name === "chromium") {
        const args = [...extraArgs];
        if (process.getuid && process.getuid() === 0)
            args.push("--no-sandbox");
        return puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, args});
    }
    return puppeteer.launch({
        browser: "firefox",
        executablePath: "/usr/bin/firefox-esr",
        headless: true,
        extraPrefsFirefox: firefoxPrefs
    });
}

// What the window shows: its title, its text and its two captions, as a reader gets them.
export function shown(page) {
    return page.evaluate(() => {
        const text = id => document.getElementById(id).textContent;
        return {title: text("titulo"), text: text("texto"), first: text("botao1"),
                second: text("botao2"), ended: !document.getElementById("fim").hidden,
                windowShown: !document.getElementById("janela").hidden};
    });
}

// Where a part of the page is, in CSS pixels of the viewport.
export function placeOf(page, id) {
    return page.evaluate(id => {
        const box = document.getElementById(id).getBoundingClientRect();
        return {x: box.x, y: box.y, width: box.width, height: box.height,
                centre: {x: box.x + box.width / 2, y: box.y + box.height / 2}};
    }, id);
}
