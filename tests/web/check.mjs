// SPDX-License-Identifier: GPL-3.0-or-later
// The game's page in one browser, as a player meets it: the welcome and the three pages, Sair
// and the end state; all sixteen figures by clicks aimed at the middle of each half second; the
// keyboard; a phone's touch screen upright and sideways, read back by OCR; the messages when
// WebAssembly is off and when the download fails. Prints one line for each thing checked.
//   node check.mjs BROWSER URL TEXTS.json SHOTS_DIR
// TEXTS.json holds the game's texts and figures (scripts/check-web.sh writes it).
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {launch, windowPlace, mirrored} from "./page.mjs";

const [browserName, url, textsFile, shots] = process.argv.slice(2);
const {texts, figures} = JSON.parse(readFileSync(textsFile, "utf8"));
const scripts = process.env.VADELUME_SCRIPT_LIB ?? new URL("../../scripts/lib/", import.meta.url).pathname;
let failures = 0;
const ok = what => console.log(`  ok: ${what}`);
const fail = what => {
    console.log(`  FAIL: ${what}`);
    failures++;
};
const note = what => console.log(`  --: ${what}`);
const check = (what, good) => (good ? ok(what) : fail(what));
const step = title => console.log(`\n== ${browserName}: ${title}`);
const flat = text => text.replace(/\s+/g, " ").trim();
const answerOf = key => flat(figures[key][0] + "\n\n" + figures[key][1]);

// Times of the page's input events and of the live region's changes, on the page's clock.
function recordTimes() {
    window.vadelumeInputs = [];
    for (const type of ["pointerup", "keydown"])
        window.addEventListener(type, () => window.vadelumeInputs.push(performance.now()), true);
}

async function openPage(browser, viewport) {
    const page = await browser.newPage();
    page.on("pageerror", error => note(`page error: ${error.message}`));
    page.on("error", error => note(`the page crashed: ${error.message}`));
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(recordTimes);
    return page;
}

async function waitForText(page, text, timeout = 10000) {
    try {
        await page.waitForFunction(expected =>
            document.getElementById("leitor-texto").textContent.replace(/\s+/g, " ").trim() ===
            expected, {timeout, polling: 20}, flat(text));
        return true;
    } catch {
        return false;
    }
}

// The live region changes as Qt paints; the canvas shows that paint once Qt has composed it in
// the next animation frame and the browser has presented it in the one after.
async function shot(page, name) {
    await page.evaluate(() => new Promise(resolve =>
        requestAnimationFrame(() => requestAnimationFrame(() => resolve()))));
    const path = join(shots, `${browserName}-${name}.png`);
    await page.screenshot({path});
    return path;
}

async function click(page, button) {
    const place = await windowPlace(page);
    const at = place.centreOf(button);
    await page.mouse.click(at.x, at.y);
}

async function start(browser, viewport = {width: 800, height: 600}) {
    const page = await openPage(browser, viewport);
    await page.goto(url);
    const shown = await waitForText(page, texts.kWelcome, 60000);
    return {page, shown};
}

async function welcomeAndPages(browser) {
    step("the welcome, the three pages, Sair");
    const {page, shown} = await start(browser);
    check("the welcome shows, with Começar and Avançar >", shown &&
        flat((await mirrored(page)).botao1) === texts.kCaptionStart &&
        (await mirrored(page)).botao2 === texts.kCaptionNextPage);
    await shot(page, "1-welcome");
    for (const n of [1, 2, 3]) {
        await click(page, "botao2");
        check(`page ${n} shows`, await waitForText(page, texts[`kIntroPages${n}`]));
        await shot(page, `2-page-${n}`);
    }
    const {botao2} = await mirrored(page);
    check("after the last page the button is Sair", botao2 === texts.kCaptionExit);
    await click(page, "botao2");
    let ended = true;
    try {
        await page.waitForSelector("#fim:not([hidden])", {timeout: 5000});
    } catch {
        ended = false;
    }
    check("Sair ends the game: the page says so and offers to start again", ended &&
        await page.$eval("#fim", box => box.textContent.includes("O jogo terminou")) &&
        await page.$eval("#de-novo", b => b.textContent === "Jogar de novo"));
    check("nothing of the game is left to act: its canvas is gone",
          await page.$("#tela") === null);
    await shot(page, "3-ended");
    await page.close();
}

async function ended(page) {
    try {
        await page.waitForSelector("#fim:not([hidden])", {timeout: 5000});
        return await page.$("#tela") === null;
    } catch {
        return false;
    }
}

async function closeBox(browser) {
    step("the close box");
    const {page} = await start(browser);
    const place = await windowPlace(page);
    // The box sits at the caption's right end, as wide as the caption is tall.
    const caption = 18 * place.scale;
    const border = 4 * place.scale;
    await page.mouse.click(place.frame.x + place.frame.width - border - caption / 2,
                           place.frame.y + border + caption / 2);
    check("the close box ends the game as Sair does", await ended(page));
    await page.close();
}

// The eight marks that give the figure KEY: a line of one dot comes of two marks of different
// parity, of two dots of the same; odd marks first.
function marksFor(key) {
    const marks = [];
    for (let i = 0; i < 4; i++)
        marks[i] = 1;
    for (let i = 0; i < 4; i++)
        marks[i + 4] = key[i] === "1" ? 2 : 1;
    return marks;
}

// One draw: Começar, then each mark's click aimed at the middle of a half second of the parity
// it needs. The tick counts from 1 when Começar is pressed and advances every 500 ms, so half
// second k (from 0) samples an odd count when k is even. A click that reached the page farther
// than `slack` from its aim may have landed in another half second: the draw says so, and is
// not judged.
const slack = 200;
async function draw(page, key) {
    const place = await windowPlace(page);
    const register = place.centreOf("botao1");
    await page.mouse.click(register.x, register.y);
    if (!await waitForText(page, texts.kPrompt))
        return {late: [], worst: 0, wrong: "Começar did not start the draw"};
    const started = await page.evaluate(() => window.vadelumeInputs.at(-1));
    // The page's clock against ours, from the middle of a round trip.
    const before = performance.now();
    const pageNow = await page.evaluate(() => performance.now());
    const offset = pageNow - (before + performance.now()) / 2;
    const late = [];
    let worst = 0;
    let half = 0;
    for (const mark of marksFor(key)) {
        half++; // at least one half second after the last
        if ((half % 2 === 0) !== (mark === 1))
            half++;
        const aim = started + half * 500 + 250;
        const wait = aim - offset - performance.now() - 2;
        if (wait > 0)
            await new Promise(resolve => setTimeout(resolve, wait));
        const count = await page.evaluate(() => window.vadelumeInputs.length);
        await page.mouse.click(register.x, register.y);
        const reached = await page.evaluate(n => window.vadelumeInputs[n], count);
        const lateness = reached - aim;
        worst = Math.max(worst, Math.abs(lateness));
        if (Math.abs(lateness) > slack)
            late.push(Math.round(lateness));
        if (lateness > 0)
            half += Math.floor(lateness / 500);
    }
    const shown = await waitForText(page, answerOf(key), 5000);
    return {late, worst, wrong: shown ? null : flat((await mirrored(page)).texto).slice(0, 60)};
}

async function allFigures(browser) {
    step("all sixteen figures, by clicks aimed at the middle of each half second");
    const {page} = await start(browser);
    let worst = 0;
    let clicks = 0;
    for (const key of Object.keys(figures)) {
        let result;
        for (let attempt = 1; attempt <= 3; attempt++) {
            result = await draw(page, key);
            if (result.late.length === 0 || result.wrong === null)
                break;
            note(`figure ${key}: ${result.late.length} click(s) late by ${result.late.join(", ")} ms; ` +
                 "drawn again");
        }
        if (result.late.length > 0 && result.wrong !== null)
            fail(`figure ${key}: clicks kept coming late (${result.late.join(", ")} ms)`);
        else
            check(`figure ${key} (${figures[key][0]})` + (result.wrong ? `: got "${result.wrong}"` : ""),
                  result.wrong === null);
        worst = Math.max(worst, result.worst);
        clicks += 8;
    }
    note(`${clicks} clicks judged; the farthest from its aim reached the page ${Math.round(worst)} ms off`);
    await shot(page, "4-answer");
    await page.close();
}

async function keyboard(browser) {
    step("the keyboard: Alt+C, Alt+R, Enter, Space, Tab");
    const {page} = await start(browser);
    const chord = async key => {
        await page.keyboard.down("Alt");
        await page.keyboard.press(key);
        await page.keyboard.up("Alt");
    };
    await chord("KeyC");
    check("Alt+C starts the draw", await waitForText(page, texts.kPrompt) &&
        (await mirrored(page)).botao1 === texts.kCaptionRegister);
    for (let i = 0; i < 8; i++)
        await chord("KeyR");
    await page.waitForFunction(() =>
        document.getElementById("leitor-texto").textContent.startsWith("Figura:"),
        {timeout: 5000}).catch(() => {});
    check("eight Alt+R give an answer", (await mirrored(page)).texto.startsWith("Figura:"));
    await shot(page, "5-keys-answer");
    await page.keyboard.press("Enter");
    check("Enter presses the focused Começar", await waitForText(page, texts.kPrompt));
    for (let i = 0; i < 8; i++)
        await page.keyboard.press(" ");
    await page.waitForFunction(() =>
        document.getElementById("leitor-texto").textContent.startsWith("Figura:"),
        {timeout: 5000}).catch(() => {});
    check("eight Spaces on Registrar give an answer",
          (await mirrored(page)).texto.startsWith("Figura:"));
    await page.keyboard.press("Tab");
    await page.keyboard.press(" ");
    check("Tab moves to Sair, and Space on it ends the game", await ended(page));
    await page.close();
}

// OCR of the window as the screenshot shows it, judged word by word against the game's texts
// (scripts/lib/window_text.py).
function reads(path, clip, names, {quiet = false} = {}) {
    const cropped = path.replace(/\.png$/, "-window.png");
    execFileSync("convert", [path, "-crop", `${Math.floor(clip.width)}x${Math.floor(clip.height)}+` +
        `${Math.ceil(clip.x)}+${Math.ceil(clip.y)}`, "+repage", "-resize", "200%", cropped]);
    const read = execFileSync("tesseract", [cropped, "-", "-l", "por", "--psm", "4"],
                              {stdio: ["ignore", "pipe", "ignore"]});
    try {
        console.log(execFileSync("python3", [join(scripts, "window_text.py"), "texts", ...names],
                                 {input: read}).toString().trimEnd());
        return true;
    } catch (error) {
        if (!quiet)
            console.log(error.stdout.toString().trimEnd());
        return false;
    }
}

async function phone(browser, width, height, name) {
    step(`a phone's touch screen, ${width}x${height}`);
    const ratio = 2;
    const {page, shown} = await start(browser,
        {width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true});
    check("the welcome shows", shown);
    const place = await windowPlace(page);
    const f = place.frame;
    check(`the whole window is in view (${Math.round(f.width)}x${Math.round(f.height)} at ` +
          `${Math.round(f.x)},${Math.round(f.y)})`,
          f.x >= 0 && f.y >= 0 && f.x + f.width <= width && f.y + f.height <= height);
    const sideways = await page.evaluate(() =>
        document.documentElement.scrollWidth - document.documentElement.clientWidth);
    check("nothing to scroll sideways", sideways <= 0);
    const path = await shot(page, `6-phone-${name}`);
    const clip = {x: place.client.x * ratio, y: place.client.y * ratio,
                  width: place.client.width * ratio, height: place.client.height * ratio};
    if (!reads(path, clip, ["kTitleAtStart", "kWelcome", "kCaptionStart", "kCaptionNextPage"]))
        failures++;
    const next = place.centreOf("botao2");
    await page.touchscreen.tap(next.x, next.y);
    check("a tap on Avançar > shows the first page", await waitForText(page, texts.kIntroPages1));
    const register = place.centreOf("botao1");
    await page.touchscreen.tap(register.x, register.y);
    check("a tap on Começar starts the draw", await waitForText(page, texts.kPrompt));
    const promptPath = await shot(page, `7-phone-${name}-prompt`);
    if (!reads(promptPath, clip, ["kPrompt", "kCaptionRegister", "kCaptionExit"]))
        failures++;

    // Turned while the draw waits: the window keeps its scale and is centred again, whole.
    await page.setViewport({width: height, height: width, deviceScaleFactor: ratio, isMobile: true,
                            hasTouch: true});
    // Qt sizes the canvas' pixels to the new screen as it takes it in (to a pixel or two: it
    // rounds through its scale).
    await page.waitForFunction(() => {
        const canvas = document.getElementById("tela");
        return canvas && Math.abs(canvas.width - canvas.clientWidth * devicePixelRatio) <= 2 &&
            Math.abs(canvas.height - canvas.clientHeight * devicePixelRatio) <= 2;
    }, {timeout: 10000, polling: "raf"});
    const turned = await windowPlace(page);
    const t = turned.frame;
    check(`turned, the whole window is in view (${Math.round(t.width)}x${Math.round(t.height)} ` +
          `at ${Math.round(t.x)},${Math.round(t.y)})`, t.x >= 0 && t.y >= 0 &&
          t.x + t.width <= height && t.y + t.height <= width && turned.scale === place.scale);
    // Qt then centres the window and draws it again, in the frames that follow: read until the
    // window's texts show where it belongs, a few frames at a time.
    const turnedClip = {x: turned.client.x * ratio, y: turned.client.y * ratio,
                        width: turned.client.width * ratio, height: turned.client.height * ratio};
    const attempts = 5;
    let turnedReads = false;
    for (let attempt = 1; attempt <= attempts && !turnedReads; attempt++) {
        await page.evaluate(() => new Promise(done => requestAnimationFrame(() =>
            requestAnimationFrame(done))));
        const turnedPath = await shot(page, `7-phone-${name}-turned`);
        turnedReads = reads(turnedPath, turnedClip, ["kPrompt", "kCaptionRegister", "kCaptionExit"],
                            {quiet: attempt < attempts});
    }
    if (!turnedReads)
        failures++;
    await page.close();
}

async function message(page, what, words) {
    try {
        await page.waitForSelector("#aviso:not([hidden])", {timeout: 15000});
    } catch {
        fail(`${what}: no message`);
        return;
    }
    const text = await page.$eval("#aviso-texto", p => p.textContent);
    check(`${what}: "${text}"`, words.every(word => text.includes(word)));
}

async function downloadFails(browser) {
    step("the message when the download fails");
    const page = await openPage(browser, {width: 800, height: 600});
    const errors = [];
    page.on("pageerror", error => errors.push(error.message));
    await page.setRequestInterception(true);
    page.on("request", request => {
        if (request.url().endsWith(".wasm"))
            request.abort();
        else
            request.continue();
    });
    await page.goto(url);
    await message(page, "the download failed", ["baixar", "conexão"]);
    check("no error on the page" + (errors.length ? `: ${errors.join("; ")}` : ""),
          errors.length === 0);
    await shot(page, "8-download-failed");
    await page.close();
}

// Chromium takes a phone's touch screen from the viewport; Firefox, as its responsive design
// mode does, from preferences: a coarse pointer, and touch points.
const firefox = browserName === "firefox";
const touchPrefs = {"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1,
                    "dom.maxtouchpoints.testing.value": 5};

const browser = await launch(browserName);
try {
    await welcomeAndPages(browser);
    await closeBox(browser);
    await allFigures(browser);
    await keyboard(browser);
    const touch = firefox ? await launch(browserName, {firefoxPrefs: touchPrefs}) : browser;
    try {
        await phone(touch, 360, 640, "upright");
        await phone(touch, 640, 360, "sideways");
    } finally {
        if (touch !== browser)
            await touch.close();
    }
    await downloadFails(browser);
} finally {
    await browser.close();
}

// A browser without what the game needs, started for the step alone.
async function without(what, options, prepare, words, shotName) {
    step(`the message when ${what} is off`);
    const lacking = await launch(browserName, options);
    try {
        const page = await openPage(lacking, {width: 800, height: 600});
        await prepare(page);
        await page.goto(url);
        await message(page, `${what} is off`, words);
        await shot(page, shotName);
    } finally {
        await lacking.close();
    }
}

// Firefox turns WebAssembly off by a preference; Chromium has no such switch any more, so the
// page there meets a browser without it.
await without("WebAssembly", firefox ? {firefoxPrefs: {"javascript.options.wasm": false}} : {},
              page => firefox ? null : page.evaluateOnNewDocument(() => delete window.WebAssembly),
              ["WebAssembly"], "9-no-webassembly");
const noWebGL = firefox ? {firefoxPrefs: {"webgl.disabled": true, "webgl.force-enabled": false}}
                        : {extraArgs: ["--disable-3d-apis"]};
await without("WebGL", noWebGL, () => null, ["WebGL"], "10-no-webgl");
process.exit(failures > 0 ? 1 : 0);
