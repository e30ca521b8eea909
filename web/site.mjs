// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the site together from the build: the page with the welcome window already in its HTML
// (read from the model itself, the wasm this build made), the window's places from the layout
// and its font sizes fitted here, before any browser sees it, to every text the text label can
// show; the font subset to those texts; the pictures; the manifest and its icons; the service
// worker with the list of every file. Each file but the page, the service worker and the two
// documents carries a hash of its contents in its name, and every text file a brotli and a
// gzip copy beside it.
//   node site.mjs NAME=VALUE...   (see `required` below)
import {execFileSync} from "node:child_process";
import {createHash} from "node:crypto";
import {mkdirSync, readFileSync, rmSync, writeFileSync, copyFileSync} from "node:fs";
import {basename, extname, join} from "node:path";
import {brotliCompressSync, constants, gzipSync} from "node:zlib";

const required = ["texts", "model", "web", "logo", "icon", "captionIcon", "font", "python",
                  "rsvg", "readme", "licence", "version", "out", "work"];
const args = Object.fromEntries(process.argv.slice(2).map(arg => arg.split(/=(.*)/s, 2)));
for (const name of required)
    if (!args[name])
        throw new Error(`site.mjs: ${name}= missing`);

const built = JSON.parse(readFileSync(args.texts, "utf8"));
const named = built.texts;
const places = built.layout.places;
const twipsPerPixel = built.layout.twipsPerInch / 96;
const px = twips => twips / twipsPerPixel;
const pageBreaks = text => text.replace(/\r\n/g, "\n");

// The page's own frame around the client area, in window pixels: its border and caption bar.
const border = 3;
const captionBar = 20;
const client = places.frmMain;
const frame = {width: px(client.width) + 2 * border,
               height: px(client.height) + captionBar + 2 * border};

rmSync(args.out, {recursive: true, force: true});
mkdirSync(args.out, {recursive: true});
mkdirSync(args.work, {recursive: true});

// Everything the window can show, in the font; the rest of the page is in the browser's own.
const labelTexts = built.everyText.map(pageBreaks);
const titles = built.everyTitle;
const windowTexts = [...labelTexts, ...titles, named.kWindowCaption, named.kCaptionStart,
                     named.kCaptionRegister, named.kCaptionNextPage, named.kCaptionExit];
const textsFile = join(args.work, "window-texts.txt");
writeFileSync(textsFile, windowTexts.join("\n"));
const fontFile = join(args.work, "letra.woff2");
const metricsFile = join(args.work, "letra.json");
execFileSync(args.python, [join(args.web, "font.py"), args.font, textsFile, fontFile, metricsFile]);
const metrics = JSON.parse(readFileSync(metricsFile, "utf8"));

// The same rule as the desktop window's: the largest size at which every text the label can
// show fits its place, wrapped at spaces as the browser wraps it (the browser may also break
// after a hyphen, which only ever saves lines). A little room is kept for the browsers'
// rounding of advances.
const lineHeight = 1.2;
const room = 0.96;
const widthOf = (text, size) =>
    [...text].reduce((sum, c) => sum + metrics.advances[c], 0) * size / metrics.unitsPerEm;
function linesOf(text, size, width) {
    let count = 0;
    for (const paragraph of text.split("\n")) {
        let line = null;
        for (const word of paragraph.split(" ")) {
            const longer = line === null ? widthOf(word, size) : line + widthOf(" " + word, size);
            if (line !== null && longer > width) {
                count++;
                line = widthOf(word, size);
            } else {
                line = longer;
            }
        }
        count++;
    }
    return count;
}
function largestFitting(texts, place, largest, wrapped) {
    const width = px(place.width) * room;
    const height = px(place.height);
    for (let size = largest; size > 1; size = Math.round((size - 0.05) * 100) / 100) {
        const fits = texts.every(text => wrapped
            ? linesOf(text, size, width) * size * lineHeight <= height
            : widthOf(text, size) <= width && size * lineHeight <= height);
        if (fits)
            return size;
    }
    throw new Error("site.mjs: no size fits");
}
// At most the desktop's own sizes: 10 points for the text, 13.5 for the title.
const textSize = largestFitting(labelTexts, places.labTexto, 10 * 96 / 72, true);
const titleSize = largestFitting(titles, places["labTítulo"], 13.5 * 96 / 72, false);
const captions = [named.kCaptionStart, named.kCaptionRegister, named.kCaptionNextPage,
                  named.kCaptionExit];
for (const caption of captions)
    if (widthOf(caption, textSize) > px(places.cmdRegistrar.width) * room)
        throw new Error(`site.mjs: "${caption}" does not fit its button`);
// Upright, a screen narrower than this would give the window's text under 14 CSS px: there
// the page lays the window out in one column.
const pageMargin = 8;
const columnBelow = Math.ceil(14 / textSize * frame.width + 2 * pageMargin);

// The welcome, as the model shows it first.
const wasm = readFileSync(args.model);
const {instance} = await WebAssembly.instantiate(wasm, {
    wasi_snapshot_preview1: {proc_exit: code => { throw new Error(`the model stopped (${code})`); }}
});
const model = instance.exports;
model._initialize();
model.vadelume_new_game();
const output = which => {
    const bytes = new Uint8Array(model.memory.buffer, model.vadelume_output(which));
    return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
};
const escape = text => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
function captionHtml(which) {
    const plain = [...output(which)];
    const at = model.vadelume_access_key_at(which);
    if (at < 0)
        return escape(plain.join(""));
    return escape(plain.slice(0, at).join("")) + `<u>${escape(plain[at])}</u>` +
        escape(plain.slice(at + 1).join(""));
}
const keyAttributes = which => {
    const key = model.vadelume_access_key(which);
    return key ? ` aria-keyshortcuts="Alt+${String.fromCharCode(key).toUpperCase()}"` : "";
};

// Files named by their contents, so that a new version never mixes with an old one.
const files = [];
function put(name, contents, hashed = true) {
    let named = name;
    if (hashed) {
        const hash = createHash("sha256").update(contents).digest("hex").slice(0, 10);
        named = `${basename(name, extname(name))}-${hash}${extname(name)}`;
    }
    writeFileSync(join(args.out, named), contents);
    files.push(named);
    return named;
}

const modelName = put("modelo.wasm", wasm);
const fontName = put("letra.woff2", readFileSync(fontFile));
const logoName = put("logo.svg", readFileSync(args.logo));
const iconName = put("icone.svg", readFileSync(args.icon));
const render = (svg, size, name) => {
    const png = join(args.work, name);
    execFileSync(args.rsvg, ["-w", String(size), "-h", String(size), "-o", png, svg]);
    return put(name, readFileSync(png));
};
const icon192 = render(args.icon, 192, "icone-192.png");
const icon512 = render(args.icon, 512, "icone-512.png");
// A maskable icon keeps what matters within the middle 80 %: the icon on the page's colour.
const themeColour = "#3a6ea5";
const iconSvg = readFileSync(args.icon, "utf8").replace(/<\?xml[^>]*>/, "")
    .replace(/<!--[\s\S]*?-->/g, "").replace(/<svg [^>]*>/, match => match
        .replace(/ (width|height)="[^"]*"/g, "")
        .replace("<svg ", '<svg x="64" y="64" width="384" height="384" '));
const maskableSvg = join(args.work, "icone-mascaravel.svg");
writeFileSync(maskableSvg, '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512">' +
    `<rect width="512" height="512" fill="${themeColour}"/>${iconSvg}</svg>`);
const maskable = render(maskableSvg, 512, "icone-mascaravel-512.png");
const manifest = put("manifesto.webmanifest", JSON.stringify({
    name: named.kWindowCaption,
    short_name: named.kWindowCaption,
    description: named.kWindowDescription,
    lang: "pt-BR",
    dir: "ltr",
    start_url: "./",
    scope: "./",
    display: "standalone",
    background_color: themeColour,
    theme_color: themeColour,
    icons: [
        {src: icon192, sizes: "192x192", type: "image/png", purpose: "any"},
        {src: icon512, sizes: "512x512", type: "image/png", purpose: "any"},
        {src: maskable, sizes: "512x512", type: "image/png", purpose: "maskable"}
    ]
}));
const script = put("pagina.js", readFileSync(join(args.web, "pagina.js")));
copyFileSync(args.readme, join(args.out, "README.txt"));
copyFileSync(args.licence, join(args.out, "LICENSE.txt"));
files.push("README.txt", "LICENSE.txt");

// The window's places, in window pixels, for the style sheet.
const placeRule = (selector, place) =>
    `${selector}{left:calc(var(--u)*${px(place.left)});top:calc(var(--u)*${px(place.top)});` +
    `width:calc(var(--u)*${px(place.width)});height:calc(var(--u)*${px(place.height)})}`;
const style = readFileSync(join(args.web, "pagina.css"), "utf8")
    .replace(/\/\*[^*]*\*+([^/*][^*]*\*+)*\//g, "")
    .replace("@FONT@", fontName)
    .replace(/@COLUMN_BELOW@/g, String(columnBelow))
    .replace("@PLACES@", [
        `:root{--janela-largura:${frame.width};--janela-altura:${frame.height};` +
        `--borda:${border};--barra:${captionBar};--margem:${pageMargin}px;` +
        `--cliente-largura:${px(client.width)};--cliente-altura:${px(client.height)};` +
        `--texto:${textSize};--titulo:${titleSize};--entrelinha:${lineHeight}}`,
        placeRule("#logo", places.ImageLogo), placeRule("#titulo", places["labTítulo"]),
        placeRule("#texto", places.labTexto), placeRule("#botao1", places.cmdRegistrar),
        placeRule("#botao2", places.cmdSys)].join("\n"))
    .replace(/\n\s*\n/g, "\n");

const values = {
    TITLE: escape(named.kWindowCaption),
    DESCRIPTION: escape(named.kWindowDescription),
    VERSION: escape(args.version),
    THEME: themeColour,
    STYLE: style,
    MANIFEST: manifest,
    ICON: iconName,
    ICON_192: icon192,
    FONT: fontName,
    SCRIPT: script,
    MODEL: modelName,
    CAPTION: escape(named.kWindowCaption),
    CAPTION_ICON: readFileSync(args.captionIcon, "utf8").replace(/<\?xml[^>]*>\s*/, "")
        .replace(/<!--[\s\S]*?-->\s*/g, "").replace("<svg ", '<svg aria-hidden="true" '),
    CLOSE_NAME: escape(named.kCloseBoxName),
    LOGO: logoName,
    LOGO_NAME: escape(named.kLogoName),
    LOGO_WIDTH: px(places.ImageLogo.width),
    LOGO_HEIGHT: px(places.ImageLogo.height),
    LOGO_DESCRIPTION: escape(named.kLogoDescription),
    WINDOW_DESCRIPTION: escape(named.kWindowDescription),
    SHOWN_TITLE: escape(output(0)),
    SHOWN_TEXT: escape(output(1)),
    FIRST_CAPTION: captionHtml(2),
    FIRST_KEY: keyAttributes(2),
    SECOND_CAPTION: captionHtml(3),
    SECOND_KEY: keyAttributes(3)
};
const html = readFileSync(join(args.web, "index.html"), "utf8")
    .replace(/@([A-Z_0-9]+)@/g, (whole, name) => {
        if (!(name in values))
            throw new Error(`site.mjs: index.html asks for @${name}@`);
        return values[name];
    });
put("index.html", html, false);

// The service worker last: it lists every file, and its own contents change with any of them.
const worker = readFileSync(join(args.web, "sw.js"), "utf8")
    .replace("@FILES@", JSON.stringify(["./", ...files.filter(name => name !== "index.html")]))
    .replace("@VERSION@", createHash("sha256").update(files.join("\n")).digest("hex").slice(0, 10));
put("sw.js", worker, false);

// What a server set up for the site sends to a browser that takes it: brotli's 4 MB window
// packs tighter than its default, and gzip for the rest.
for (const name of [...files]) {
    if ([".png", ".woff2"].includes(extname(name)))
        continue;
    const contents = readFileSync(join(args.out, name));
    writeFileSync(join(args.out, name + ".br"), brotliCompressSync(contents, {params: {
        [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 22,
        [constants.BROTLI_PARAM_SIZE_HINT]: contents.length}}));
    writeFileSync(join(args.out, name + ".gz"), gzipSync(contents, {level: 9}));
}
console.log(`site: ${files.length} files in ${args.out}; text ${textSize} px, title ${titleSize} px ` +
            `at one window pixel; one column upright below ${columnBelow} px`);
