// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a view of the game's model: it loads the model (a small wasm) while the welcome
// already shows, hands it the player's acts with the time each happened on the page's monotonic
// clock, and shows what the model says. It says in words when something cannot be loaded.
"use strict";

(function () {
    const element = id => document.getElementById(id);
    const gameWindow = element("janela");
    const ended = element("fim");
    // The model's outputs by their numbers: the title, the text and the two captions.
    const shown = [element("titulo"), element("texto"), element("botao1"), element("botao2")];
    const [, , first, second] = shown;

    // The page's own, written where it works without this script too.
    const fail = window.vadelumeFalha;

    // Any file of the page that does not arrive: the font, the logo.
    const logo = element("logo");
    logo.addEventListener("error", () => fail("baixar"));
    if (logo.complete && logo.naturalWidth === 0)
        fail("baixar");
    if (document.fonts)
        for (const face of document.fonts)
            face.loaded.catch(() => fail("baixar"));

    if (typeof WebAssembly !== "object") {
        fail("wasm");
        return;
    }

    // The model, once loaded; the acts that came before it wait for it, with their times.
    let model = null;
    const early = [];
    const loaded = (async function () {
        const response = await fetch(document.body.dataset.modelo);
        if (!response.ok)
            throw new Error(`HTTP ${response.status}`);
        const module = await WebAssembly.compile(await response.arrayBuffer());
        // The model calls out only to stop on a fault of its own.
        const imports = {};
        for (const {module: from, name} of WebAssembly.Module.imports(module))
            (imports[from] ??= {})[name] = () => { throw new Error(`the model called ${name}`); };
        const instance = await WebAssembly.instantiate(module, imports);
        instance.exports._initialize();
        instance.exports.vadelume_new_game();
        return instance.exports;
    })();
    loaded.then(exports => {
        model = exports;
        for (const act of early.splice(0))
            act();
    }, () => fail("baixar"));

    const decoder = new TextDecoder();
    function output(which) {
        const bytes = new Uint8Array(model.memory.buffer, model.vadelume_output(which));
        return decoder.decode(bytes.subarray(0, bytes.indexOf(0)));
    }

    // A caption with its access key underlined, as the desktop draws it.
    function showCaption(button, which) {
        const text = output(which);
        const at = model.vadelume_access_key_at(which);
        const key = model.vadelume_access_key(which);
        if (button.textContent === text && button.dataset.tecla === String(at))
            return;
        button.dataset.tecla = String(at);
        const letters = [...text];
        if (at < 0) {
            button.replaceChildren(text);
        } else {
            const underlined = document.createElement("u");
            underlined.textContent = letters[at];
            button.replaceChildren(letters.slice(0, at).join(""), underlined,
                                   letters.slice(at + 1).join(""));
        }
        if (key)
            button.setAttribute("aria-keyshortcuts", `Alt+${String.fromCharCode(key).toUpperCase()}`);
        else
            button.removeAttribute("aria-keyshortcuts");
    }

    // Each output changed only when it did, so that the live region speaks once per change.
    function show() {
        for (const which of [0, 1]) {
            const text = output(which);
            if (shown[which].textContent !== text)
                shown[which].textContent = text;
        }
        showCaption(first, 2);
        showCaption(second, 3);
        if (model.vadelume_ended()) {
            gameWindow.hidden = true;
            ended.hidden = false;
            element("de-novo").focus();
        }
    }

    function act(call) {
        const run = () => {
            try {
                if (call())
                    show();
            } catch (error) {
                fail("erro");
                throw error;
            }
        };
        if (model)
            run();
        else
            early.push(run);
    }

    // An event's time is on the page's monotonic clock, the same as performance.now()'s.
    const timeOf = event => event.timeStamp || performance.now();
    const pressFirst = event => {
        const at = timeOf(event);
        act(() => model.vadelume_press_first(at));
    };
    const pressSecond = () => act(() => model.vadelume_press_second());
    first.addEventListener("click", pressFirst);
    second.addEventListener("click", pressSecond);
    element("fechar").addEventListener("click", () => act(() => model.vadelume_close_box()));
    element("de-novo").addEventListener("click", () => {
        model.vadelume_new_game();
        ended.hidden = true;
        gameWindow.hidden = false;
        show();
        first.focus();
    });

    // Alt and a caption's underlined letter press its button, as on the desktop.
    document.addEventListener("keydown", event => {
        if (!model || gameWindow.hidden || !event.altKey || event.ctrlKey || event.metaKey ||
            event.shiftKey || !/^Key[A-Z]$/.test(event.code))
            return;
        const letter = event.code.slice(3).toLowerCase().charCodeAt(0);
        if (letter === model.vadelume_access_key(2)) {
            event.preventDefault();
            pressFirst(event);
        } else if (letter === model.vadelume_access_key(3)) {
            event.preventDefault();
            pressSecond();
        }
    });

    if ("serviceWorker" in navigator && location.protocol !== "file:")
        navigator.serviceWorker.register("sw.js").catch(() => {});
})();
