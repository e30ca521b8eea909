// SPDX-License-Identifier: GPL-3.0-or-later
// The game's page in one browser, as a player meets it: the welcome in the HTML itself, the
// three pages, Sair, the close box and "Jogar de novo"; every draw of tests/draws.txt by clicks
// aimed at the middle of each half second, their lateness measured; the keyboard; a phone's
// touch screen upright and sideways; zoom and a change of pixel ratio during a draw; every text
// whole in its place; offline after a first visit; the messages when a file cannot be
// downloaded, without WebAssembly and without JavaScript. Prints one line for each thing checked.
//   node check.mjs BROWSER URL TEXTS.json DRAWS.txt SHOTS_DIR
// TEXTS.json is the build's own (the texts and the layout, from the game's constants).
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {launch, placeOf, shown} from "./page.mjs";

const [browserName, url, textsFile, drawsFile, shots] = process.argv.slice(2);
const built = JSON.parse(readFileSync(textsFile, "utf8"));
const texts = built.texts;
const pages = built.introPages;
const lines = text => text.replace(/\r\n/g, "\n");
const answers = Object.fromEntries(built.figures.map(figure => [figure.key, lines(figure.answer)]));
const draws = readFileSync(drawsFile, "utf8").split("\n")
    .filter(line => line.trim() && !line.startsWith("#"))
    .map(line => {
        const [key, name, ...halves] = line.trim().split(/\s+/);
        return {key, name, halves: halves.map(Number)};
    });
const plain = caption => caption.replace(/&(.)/g, "$1");
const firefox = browserName === "firefox";
const scripts = new URL("../../scripts/lib/", import.meta.url).pathname;

let failures = 0;
const ok = what => console.log(`  ok: ${what}`);
const fail = what => {
    console.log(`  FAIL: ${what}`);
    failures++;
};
const note = what => console.log(`  --: ${what}`);
const check = (what, good) => (good ? ok(what) : fail(what));
const step = title => console.log(`\n== ${browserName}: ${title}`);

// The page's clicks and key presses, with their times on the page's clock, for the checks of
// timing; and the page's own errors.
function recordInputs() {
    window.vadelumeInputs = [];
    for (const type of ["click", "keydown"])
        window.addEventListener(type, event => window.vadelumeInputs.push(event.timeStamp), true);
}

async function openPage(browser, viewport = {width: 1024, height: 700}) {
    const page = await browser.newPage();
    page.vadelumeErrors = [];
    page.on("pageerror", error => page.vadelumeErrors.push(error.message));
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(recordInputs);
    return page;
}

// The page once its model has loaded: the first press then acts at once.
async function start(browser, viewport) {
    const page = await openPage(browser, viewport);
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByType("resource")
        .some(entry => entry.name.endsWith(".wasm") && entry.responseEnd > 0), {timeout: 20000});
    return page;
}

async function waitFor(page, expected, timeout = 5000) {
    try {
        await page.waitForFunction(expected => {
            const text = id => document.getElementById(id).textContent;
            return Object.entries(expected).every(([id, value]) => text(id) === value);
        }, {timeout, polling: 20}, expected);
        return true;
    } catch {
        return false;
    }
}

async function shot(page, name) {
    await page.evaluate(() => new Promise(resolve =>
        requestAnimationFrame(() => requestAnimationFrame(() => resolve()))));
    const path = join(shots, `${browserName}-${name}.png`);
    await page.screenshot({path});
    return path;
}

async function click(page, id) {
    const {centre} = await placeOf(page, id);
    await page.mouse.click(centre.x, centre.y);
}

const welcome = {titulo: texts.kTitleAtStart, texto: lines(texts.kWelcome),
                 botao1: plain(texts.kCaptionStart), botao2: plain(texts.kCaptionNextPage)};

async function endState(page, what) {
    let ended = true;
    try {
        await page.waitForSelector("#fim:not([hidden])", {timeout: 5000});
    } catch {
        ended = false;
    }
    const state = await shown(page);
    check(`${what} ends the game: the window goes, the page says so and offers "Jogar de novo"`,
          ended && !state.windowShown &&
          await page.$eval("#fim", box => box.textContent.includes("O jogo terminou")) &&
          await page.$eval("#de-novo", b => b.textContent === "Jogar de novo" &&
                           document.activeElement === b));
}

async function servedHtml() {
    step("the welcome in the HTML the server sends");
    const html = await (await fetch(url)).text();
    const escaped = text => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    check("the title, the text and both captions are in the page's HTML, with real buttons",
          html.includes(escaped(lines(texts.kWelcome))) && html.includes(texts.kTitleAtStart) &&
          /<button type="button" id="botao1"[^>]*><u>C<\/u>omeçar<\/button>/.test(html) &&
          html.includes(`id="botao2">${escaped(plain(texts.kCaptionNextPage))}</button>`));
}

async function welcomeAndPages(browser) {
    step("the welcome, the three pages, Sair, Jogar de novo (mouse)");
    const page = await start(browser);
    check("the welcome shows, with Começar and Avançar >", await waitFor(page, welcome));
    await shot(page, "1-welcome");
    for (const [n, text] of pages.entries()) {
        await click(page, "botao2");
        check(`page ${n + 1} shows`, await waitFor(page, {texto: lines(text)}));
        await shot(page, `2-page-${n + 1}`);
    }
    check("after the last page the second button is Sair",
          await waitFor(page, {botao2: plain(texts.kCaptionExit)}));
    await click(page, "botao2");
    await endState(page, "Sair");
    await shot(page, "3-ended");
    await click(page, "de-novo");
    check("Jogar de novo shows the welcome again", await waitFor(page, welcome) &&
          (await shown(page)).windowShown);
    await click(page, "fechar");
    await endState(page, "the close box");
    check("no error on the page" + page.vadelumeErrors.map(e => `: ${e}`).join(""),
          page.vadelumeErrors.length === 0);
    await page.close();
}

// One draw: Começar, then each press aimed at the middle of its half second since Começar, as
// the page's clock counts it. A press that reached the page farther than `slack` from its aim
// may have fallen in another half second: the draw says so, and is not judged.
const slack = 200;
async function draw(page, {key, halves}, press = () => click(page, "botao1")) {
    await press();
    if (!await waitFor(page, {texto: lines(texts.kPrompt), botao1: plain(texts.kCaptionRegister)}))
        return {late: [], worst: 0, wrong: "Começar did not start the draw"};
    const started = await page.evaluate(() => window.vadelumeInputs.at(-1));
    // The page's clock against ours, from the middle of a round trip.
    const before = performance.now();
    const pageNow = await page.evaluate(() => performance.now());
    const offset = pageNow - (before + performance.now()) / 2;
    const late = [];
    let worst = 0;
    for (const half of halves) {
        const aim = started + (half - 1) * 500 + 250;
        const wait = aim - offset - performance.now() - 2;
        if (wait > 0)
            await new Promise(resolve => setTimeout(resolve, wait));
        const count = await page.evaluate(() => window.vadelumeInputs.length);
        await press();
        const reached = await page.evaluate(n => window.vadelumeInputs[n], count);
        const lateness = reached - aim;
        worst = Math.max(worst, Math.abs(lateness));
        if (Math.abs(lateness) > slack)
            late.push(Math.round(lateness));
    }
    const right = await waitFor(page, {texto: answers[key]});
    return {late, worst, wrong: right ? null : (await shown(page)).text.slice(0, 60)};
}

async function allFigures(browser) {
    step("every draw of the table, by clicks aimed at the middle of each half second");
    const page = await start(browser);
    let worst = 0;
    let presses = 0;
    for (const entry of draws) {
        let result;
        for (let attempt = 1; attempt <= 3; attempt++) {
            result = await draw(page, entry);
            if (result.late.length === 0)
                break;
            note(`${entry.name}: ${result.late.length} click(s) off by ${result.late.join(", ")} ms; ` +
                 "drawn again");
        }
        if (result.late.length > 0)
            fail(`${entry.name}: clicks kept reaching the page late (${result.late.join(", ")} ms)`);
        else
            check(`${entry.key} ${entry.name}` + (result.wrong ? `: got "${result.wrong}"` : ""),
                  result.wrong === null);
        worst = Math.max(worst, result.worst);
        presses += entry.halves.length;
    }
    note(`${presses} clicks judged; the farthest from its aim reached the page ` +
         `${Math.round(worst)} ms off (${slack} ms allowed, 250 ms the edge of a half second)`);
    await shot(page, "4-answer");
    await page.close();
}

async function keyboard(browser) {
    step("the keyboard: Alt+C, Alt+R, Alt+S, Enter, Space, Tab");
    const page = await start(browser);
    const chord = async key => {
        await page.keyboard.down("Alt");
        await page.keyboard.press(key);
        await page.keyboard.up("Alt");
    };
    await chord("KeyC");
    check("Alt+C starts the draw", await waitFor(page, {texto: lines(texts.kPrompt)}));
    for (let i = 0; i < 8; i++)
        await chord("KeyR");
    const answered = async () => {
        try {
            await page.waitForFunction(() =>
                document.getElementById("titulo").textContent !== "Vadelume" &&
                document.getElementById("botao1").textContent !== "Registrar",
            {timeout: 5000});
        } catch {
            return false;
        }
        return Object.values(answers).includes((await shown(page)).text);
    };
    check("eight Alt+R give an answer", await answered());
    await shot(page, "5-keys-answer");
    await page.focus("#botao1");
    await page.keyboard.press("Enter");
    check("Enter presses the focused Começar", await waitFor(page, {texto: lines(texts.kPrompt)}));
    for (let i = 0; i < 8; i++)
        await page.keyboard.press(" ");
    check("eight Spaces on Registrar give an answer", await answered());
    // From the first button, Tab goes through the other, the links, and back through the page.
    await page.focus("#botao1");
    const order = [];
    for (let i = 0; i < 3; i++) {
        await page.keyboard.press("Tab");
        order.push(await page.evaluate(() => document.activeElement.id ||
                                       document.activeElement.textContent));
    }
    check(`Tab leaves the window for the page's links (${order.join(", ")})`,
          order[0] === "botao2" && order[1] === "Leia-me" && order[2] === "Licença");
    await page.keyboard.down("Shift");
    for (let i = 0; i < 4; i++)
        await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    check("Shift+Tab reaches the close box", await page.evaluate(() =>
        document.activeElement.id === "fechar"));
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    check(`the focus is drawn (${outline})`, outline !== "none");
    await chord("KeyS");
    await endState(page, "Alt+S");
    await page.close();
}

// Every text the text label can show, and both titles, whole in their places.
async function textsFit(browser, viewport, name) {
    const page = await start(browser, viewport);
    await page.evaluate(() => document.fonts.ready);
    const overflowing = await page.evaluate((labelTexts, titles) => {
        const wrong = [];
        // Firefox rounds the scrolled size up and the box's down: a pixel is rounding.
        const fits = (element, text) => {
            element.textContent = text;
            return element.scrollHeight <= element.clientHeight + 1 &&
                element.scrollWidth <= element.clientWidth + 1;
        };
        const label = document.getElementById("texto");
        const title = document.getElementById("titulo");
        for (const text of labelTexts)
            if (!fits(label, text))
                wrong.push(text.slice(0, 30));
        for (const text of titles)
            if (!fits(title, text))
                wrong.push(text);
        return wrong;
    }, [texts.kWelcome, texts.kPrompt, ...pages].map(lines).concat(Object.values(answers)),
    [texts.kTitleAtStart, texts.kTitleAnswer]);
    check(`${name}: every text whole in its place` +
          (overflowing.length ? ` (not: ${overflowing.join("; ")})` : ""), overflowing.length === 0);
    await page.close();
}

async function phone(browser, width, height, name) {
    step(`a phone's touch screen, ${width}x${height}`);
    const viewport = {width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
    const page = await start(browser, viewport);
    check("the welcome shows", await waitFor(page, welcome));
    const frame = await placeOf(page, "janela");
    check(`the whole window is in view (${Math.round(frame.width)}x${Math.round(frame.height)} at ` +
          `${Math.round(frame.x)},${Math.round(frame.y)})`, frame.x >= 0 && frame.y >= 0 &&
          frame.x + frame.width <= width && frame.y + frame.height <= height);
    check("nothing to scroll sideways", await page.evaluate(() =>
        document.documentElement.scrollWidth <= document.documentElement.clientWidth));
    const sizes = await page.evaluate(() => {
        const box = id => {
            const {x, y, width, height, right} = document.getElementById(id).getBoundingClientRect();
            return {x, y, width, height, right};
        };
        return {text: parseFloat(getComputedStyle(document.getElementById("texto")).fontSize),
                first: box("botao1"), second: box("botao2"), close: box("fechar")};
    });
    if (height > width)
        check(`upright: text of ${sizes.text} px, buttons ${Math.round(sizes.first.height)} px ` +
              `tall and ${Math.round(sizes.second.x - sizes.first.right)} px apart, the close ` +
              `box ${Math.round(sizes.close.width)}x${Math.round(sizes.close.height)}`,
              sizes.text >= 14 && sizes.first.height >= 44 && sizes.second.height >= 44 &&
              sizes.second.x - sizes.first.right >= 8 && sizes.close.width >= 44 &&
              sizes.close.height >= 40);
    await shot(page, `6-phone-${name}`);
    const tap = async id => {
        const {centre} = await placeOf(page, id);
        await page.touchscreen.tap(centre.x, centre.y);
    };
    await tap("botao2");
    check("a tap on Avançar > shows the first page", await waitFor(page, {texto: lines(pages[0])}));
    await tap("botao1");
    check("a tap on Começar starts the draw", await waitFor(page, {texto: lines(texts.kPrompt)}));
    // Turned half-way through the draw: the draw goes on in the other layout.
    for (let i = 0; i < 4; i++)
        await tap("botao1");
    await page.setViewport({...viewport, width: height, height: width});
    const turned = await placeOf(page, "janela");
    check(`turned during the draw, the whole window is in view (${Math.round(turned.width)}x` +
          `${Math.round(turned.height)})`, turned.x >= 0 && turned.y >= 0 &&
          turned.x + turned.width <= height && turned.y + turned.height <= width);
    for (let i = 0; i < 4; i++)
        await tap("botao1");
    check("eight taps on Registrar, four each way round, give an answer", await page.waitForFunction(answers =>
        answers.includes(document.getElementById("texto").textContent), {timeout: 5000},
    Object.values(answers)).then(() => true, () => false));
    await shot(page, `7-phone-${name}-turned-answer`);
    await page.close();
}

// Both colour schemes: the window's text and the page's against their grounds, the same contrast.
async function colourSchemes(browser) {
    step("the light and the dark colour scheme");
    for (const scheme of ["light", "dark"]) {
        // Chromium is asked for a scheme through the page, Firefox by a preference.
        const schemed = firefox ? await launch(browserName, {firefoxPrefs: {
            "layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1}})
            : browser;
        const page = await start(schemed);
        if (!firefox)
            await page.emulateMediaFeatures([{name: "prefers-color-scheme", value: scheme}]);
        const seen = await page.evaluate(() => {
            const rgb = colour => colour.match(/[\d.]+/g).slice(0, 3).map(Number);
            const luminance = colour => {
                const [r, g, b] = rgb(colour).map(c => {
                    const v = c / 255;
                    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
                });
                return 0.2126 * r + 0.7152 * g + 0.0722 * b;
            };
            const contrast = (a, b) => {
                const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
                return (light + 0.05) / (dark + 0.05);
            };
            const style = id => getComputedStyle(document.getElementById(id));
            const ground = style("janela").backgroundColor;
            return {ground: luminance(ground),
                    text: contrast(style("texto").color, ground),
                    button: contrast(style("botao1").color, style("botao1").backgroundColor),
                    page: contrast(getComputedStyle(document.body).color,
                                   getComputedStyle(document.body).backgroundColor)};
        });
        check(`${scheme}: the window's ground ${seen.ground < 0.1 ? "dark" : "light"}; contrast ` +
              `of the text ${seen.text.toFixed(1)}, the buttons ${seen.button.toFixed(1)}, the ` +
              `page ${seen.page.toFixed(1)} (at least 4.5)`, (scheme === "dark") === (seen.ground < 0.1) &&
              Math.min(seen.text, seen.button, seen.page) >= 4.5);
        await shot(page, `1-welcome-${scheme}`);
        await page.close();
        if (schemed !== browser)
            await schemed.close();
    }
}

// OCR of the window's text label in a screenshot, judged against the figures' texts
// (scripts/lib/window_text.py): the answer, whichever figure it is, all but a word or two.
async function readsAnswer(page, path, ratio) {
    const box = await placeOf(page, "texto");
    const cropped = path.replace(/\.png$/, "-text.png");
    execFileSync("convert", [path, "-crop", `${Math.floor(box.width * ratio)}x` +
        `${Math.floor(box.height * ratio)}+${Math.ceil(box.x * ratio)}+${Math.ceil(box.y * ratio)}`,
        "+repage", cropped]);
    const read = execFileSync("tesseract", [cropped, "-", "-l", "por", "--psm", "4"],
                              {stdio: ["ignore", "pipe", "ignore"]});
    try {
        console.log(execFileSync("python3", [join(scripts, "window_text.py"), "answer"],
                                 {input: read, env: {...process.env, VADELUME_TEXTS: textsFile}})
            .toString().trimEnd());
        return true;
    } catch (error) {
        console.log(error.stdout.toString().trimEnd());
        return false;
    }
}

// Zoomed and moved to a screen of another pixel ratio in the middle of a draw: the draw goes
// on, and the window stays whole and sharp.
async function zoomDuringDraw(browser) {
    step("zoom to 200 % and another pixel ratio during a draw");
    const page = await start(browser, {width: 1280, height: 800, deviceScaleFactor: 1});
    const entry = draws[0];
    let pressed = 0;
    const result = await draw(page, entry, async () => {
        if (pressed === 3) // zoom to 200 %: half the CSS pixels, each two device pixels wide
            await page.setViewport({width: 640, height: 400, deviceScaleFactor: 2});
        if (pressed === 6) // a screen of ratio 1.5
            await page.setViewport({width: 1280, height: 800, deviceScaleFactor: 1.5});
        pressed++;
        await click(page, "botao1");
    });
    check(`the draw goes on to its answer (${entry.name})` +
          (result.late.length ? `; clicks off by ${result.late.join(", ")} ms` : ""),
          result.wrong === null || result.late.length > 0);
    const frame = await placeOf(page, "janela");
    check("the window whole in view at ratio 1.5", frame.x >= 0 && frame.y >= 0 &&
          frame.x + frame.width <= 1280 && frame.y + frame.height <= 800);
    const path = await shot(page, "8-ratio-1.5-answer");
    check("the answer reads whole from the screenshot (OCR)", await readsAnswer(page, path, 1.5));
    await page.setViewport({width: 640, height: 400, deviceScaleFactor: 2});
    const zoomed = await shot(page, "8-zoom-200-answer");
    check("zoomed to 200 %, the answer reads whole from the screenshot (OCR)",
          await readsAnswer(page, zoomed, 2));
    for (const [zoom, width, height] of [[50, 2560, 1600], [400, 320, 200]]) {
        await page.setViewport({width, height, deviceScaleFactor: zoom / 100});
        const box = await placeOf(page, "janela");
        check(`zoomed to ${zoom} %: the window whole in view (${Math.round(box.width)}x` +
              `${Math.round(box.height)} CSS px)`, box.x >= 0 && box.y >= 0 &&
              box.x + box.width <= width && box.y + box.height <= height && await page.evaluate(() =>
                  document.documentElement.scrollWidth <= document.documentElement.clientWidth));
        await shot(page, `8-zoom-${zoom}`);
    }
    await page.close();
}

async function message(page, reason, what) {
    try {
        await page.waitForSelector(`#aviso:not([hidden]) [data-falha="${reason}"]:not([hidden])`,
                                   {timeout: 15000});
    } catch {
        fail(`${what}: no message`);
        return false;
    }
    const text = await page.$eval(`[data-falha="${reason}"]`, p => p.textContent);
    const retry = await page.$eval("#tentar", b => !b.hidden && b.textContent);
    check(`${what}: "${text}"${retry ? ` with "${retry}"` : ""}`,
          reason === "wasm" ? !retry : retry === "Tentar de novo");
    return true;
}

// In a browser context of its own, which the service worker of the other steps does not serve.
async function downloadFails(browser, ending, name) {
    const context = await browser.createBrowserContext();
    const page = await openPage(context);
    await page.setRequestInterception(true);
    page.on("request", request => {
        if (request.url().endsWith(ending))
            request.abort();
        else
            request.continue();
    });
    await page.goto(url);
    // The model is needed at the first press at the latest.
    if (ending === ".wasm")
        await click(page, "botao1").catch(() => {});
    if (await message(page, "baixar", `${name} cannot be downloaded`))
        await shot(page, `9-no-${name.replace(/^the /, "")}`);
    await context.close();
}

async function offline(browser) {
    step("installable, and offline after a first visit");
    const page = await start(browser);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const {installabilityErrors} = await session.send("Page.getInstallabilityErrors");
    const manifest = await session.send("Page.getAppManifest");
    const named = JSON.parse(manifest.data ?? "{}");
    check(`installable as "${named.name}" (${named.icons?.map(icon =>
        `${icon.sizes} ${icon.purpose}`).join(", ")})` +
          installabilityErrors.map(error => `; ${error.errorId}`).join(""),
          installabilityErrors.length === 0 && named.lang === "pt-BR" &&
          named.icons?.some(icon => icon.purpose === "maskable"));
    await page.setOfflineMode(true);
    await page.reload();
    check("the page opens offline, with the welcome", await waitFor(page, welcome));
    const result = await draw(page, draws[4]);
    check(`and a draw gives its figure (${draws[4].name})`, result.wrong === null);
    await page.setOfflineMode(false);
    await page.close();
}

const touchPrefs = {"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1,
                    "dom.maxtouchpoints.testing.value": 5};

await servedHtml();
const browser = await launch(browserName);
try {
    await welcomeAndPages(browser);
    await allFigures(browser);
    await keyboard(browser);
    step("every text whole in its place");
    await textsFit(browser, {width: 1024, height: 700}, "1024x700");
    await textsFit(browser, {width: 700, height: 500, deviceScaleFactor: 1.25}, "700x500 at 125 %");
    await textsFit(browser, {width: 2560, height: 1440}, "2560x1440");
    await textsFit(browser, {width: 360, height: 640, deviceScaleFactor: 2}, "a phone upright, 360x640");
    await textsFit(browser, {width: 320, height: 480, deviceScaleFactor: 2}, "a phone upright, 320x480");
    await textsFit(browser, {width: 640, height: 360, deviceScaleFactor: 2}, "a phone sideways, 640x360");
    await colourSchemes(browser);
    await zoomDuringDraw(browser);
    step("the messages when a file cannot be downloaded");
    for (const [ending, name] of [[".wasm", "the model"], [".js", "the script"],
                                  [".woff2", "the font"], [".svg", "the logo"]])
        await downloadFails(browser, ending, name);
    // Firefox's driver has no offline mode.
    if (!firefox)
        await offline(browser);
} finally {
    await browser.close();
}

const touch = await launch(browserName, firefox ? {firefoxPrefs: touchPrefs} : {});
try {
    await phone(touch, 360, 640, "upright");
    await phone(touch, 640, 360, "sideways");
    await phone(touch, 320, 480, "small-upright");
} finally {
    await touch.close();
}

step("without JavaScript");
// Firefox turns JavaScript off by a preference, Chromium for the page.
const noScript = await launch(browserName, firefox ? {firefoxPrefs: {"javascript.enabled": false}} : {});
try {
    const page = await noScript.newPage();
    if (!firefox)
        await page.setJavaScriptEnabled(false);
    await page.goto(url);
    // Read as a screen reader reads it where the driver can (nothing of the page's own runs),
    // otherwise by the driver's own script.
    let said;
    try {
        const names = [];
        const walk = node => {
            names.push(`${node.role}:${node.name ?? ""}`);
            (node.children ?? []).forEach(walk);
        };
        walk(await page.accessibility.snapshot());
        said = {words: names.find(name => name.includes("JavaScript"))?.replace(/^[^:]*:/, ""),
                buttons: names.some(name => name.startsWith("button:"))};
    } catch {
        said = await page.evaluate(() => ({
            words: [...document.querySelectorAll(".caixa")].find(box => box.checkVisibility())
                ?.textContent.trim(),
            buttons: document.getElementById("janela").checkVisibility()}));
    }
    check(`the page says so in place of the window: "${said.words}"`,
          said.words?.includes("JavaScript") && !said.buttons);
    await page.screenshot({path: join(shots, `${browserName}-9-no-javascript.png`)});
} finally {
    await noScript.close();
}

step("the message without WebAssembly");
const lacking = await launch(browserName,
                             firefox ? {firefoxPrefs: {"javascript.options.wasm": false}} : {});
try {
    const page = await openPage(lacking);
    if (!firefox) // Chromium has no switch for it: the page meets a browser without it
        await page.evaluateOnNewDocument(() => delete window.WebAssembly);
    await page.goto(url);
    if (await message(page, "wasm", "WebAssembly is off"))
        await shot(page, "9-no-webassembly");
} finally {
    await lacking.close();
}

process.exit(failures > 0 ? 1 : 0);
