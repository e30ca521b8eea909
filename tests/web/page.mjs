// SPDX-License-Identifier: GPL-3.0-or-later
// What the checks and the benchmarks share: starting Debian's Chromium or Firefox ESR through
// puppeteer-core, and where the game's window and its buttons are on the page.
import puppeteer from "puppeteer-core";

// The window's client area and its buttons in the game's own pixels (its twips at 96 DPI), and
// the frame the browser's window system draws around it: a 4-pixel border, an 18-pixel caption.
export const client = {width: 393, height: 264};
export const frame = {left: 4, top: 4 + 18, right: 4, bottom: 4};
export const buttons = {
    botao1: {x: 216, y: 232, width: 81, height: 25},
    botao2: {x: 304, y: 232, width: 81, height: 25}
};

// Chromium refuses its sandbox to root; anyone else keeps it.
export async function launch(name, {extraArgs = [], firefoxPrefs = {}} = {}) {
    if (name === "chromium") {
        const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", ...extraArgs];
        if (process.getuid && process.getuid() === 0)
            args.push("--no-sandbox");
        return puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, args});
    }
    // Firefox draws WebGL only with a display: the caller runs it inside an X session.
    return puppeteer.launch({
        browser: "firefox",
        executablePath: "/usr/bin/firefox-esr",
        headless: true,
        extraPrefsFirefox: {"webgl.force-enabled": true, ...firefoxPrefs}
    });
}

// The window's frame and client area in CSS pixels of the page, as Qt centres the frame on the
// canvas, at the scale the page chose.
export async function windowPlace(page) {
    const {canvas, scale} = await page.evaluate(() => {
        const box = document.getElementById("tela").getBoundingClientRect();
        return {
            canvas: {x: box.x, y: box.y, width: box.width, height: box.height},
            scale: Number(window.vadelumeScale)
        };
    });
    const frameWidth = client.width + frame.left + frame.right;
    const frameHeight = client.height + frame.top + frame.bottom;
    const screenWidth = Math.round(canvas.width / scale);
    const screenHeight = Math.round(canvas.height / scale);
    const left = Math.floor((screenWidth - frameWidth) / 2);
    const top = Math.floor((screenHeight - frameHeight) / 2);
    const toPage = (x, y) => ({x: canvas.x + x * scale, y: canvas.y + y * scale});
    const frameAt = toPage(left, top);
    const clientAt = toPage(left + frame.left, top + frame.top);
    return {
        scale,
        frame: {x: frameAt.x, y: frameAt.y, width: frameWidth * scale, height: frameHeight * scale},
        client: {x: clientAt.x, y: clientAt.y, width: client.width * scale,
                 height: client.height * scale},
        centreOf(button) {
            const b = buttons[button];
            return toPage(left + frame.left + b.x + b.width / 2,
                          top + frame.top + b.y + b.height / 2);
        }
    };
}

// What the page's live region holds.
export function mirrored(page) {
    return page.evaluate(() => ({
        texto: document.getElementById("leitor-texto").textContent,
        botao1: document.getElementById("leitor-botao1").textContent,
        botao2: document.getElementById("leitor-botao2").textContent
    }));
}
