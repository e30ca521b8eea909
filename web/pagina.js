// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game on the page: checks that the browser can run it, shows the download's
// progress, scales the game's window to the room the page has, mirrors the window's texts into a
// live region for screen readers, and says when the game has ended or could not start.
"use strict";

(function () {
    // The game's window with the frame the browser's window system draws around it (a 4-pixel
    // border and an 18-pixel caption), in CSS pixels at scale 1, and a margin around it.
    const frameWidth = 393 + 2 * 4;
    const frameHeight = 264 + 18 + 2 * 4;
    const margin = 8;

    const stage = document.getElementById("palco");
    const canvas = document.getElementById("tela");
    const loading = document.getElementById("carregando");
    const progress = document.getElementById("progresso");
    const warning = document.getElementById("aviso");
    const ended = document.getElementById("fim");
    const wasmBytes = Number(stage.dataset.wasmBytes);

    function show(box) {
        for (const other of [loading, warning, ended])
            other.hidden = other !== box;
        // Hidden, never taken out of the layout: Qt reads the canvas' size as it starts.
        canvas.style.visibility = box === null ? "visible" : "hidden";
    }

    const downloadFailed = "Não foi possível baixar o jogo. Verifique a conexão e tente de novo.";
    const crashed = "O jogo parou por causa de um erro. Recarregue a página para jogar de novo.";

    function fail(text, canRetry) {
        document.getElementById("aviso-texto").textContent = text;
        document.getElementById("recarregar").hidden = !canRetry;
        canvas.remove();
        show(warning);
    }

    for (const id of ["recarregar", "de-novo"])
        document.getElementById(id).addEventListener("click", () => location.reload());

    // The same window on every screen, smaller where it would not fit, never larger. The scale
    // is chosen once, and a phone or a tablet may be turned while the game runs: there the
    // window fits both ways round (the page's two lines keep their height when turned). Qt
    // draws the window's contents whole only with at least one screen pixel to each of its
    // own, so the window is never smaller than that.
    function scaleToFit() {
        const fit = (width, height) =>
            Math.min((width - 2 * margin) / frameWidth, (height - 2 * margin) / frameHeight);
        let scale = fit(stage.clientWidth, stage.clientHeight);
        if (window.matchMedia("(pointer: coarse)").matches) {
            const lines = window.innerHeight - stage.clientHeight;
            scale = Math.min(scale, fit(window.innerHeight, window.innerWidth - lines));
        }
        return Math.min(1, Math.max(scale, 1 / (window.devicePixelRatio || 1)));
    }

    // The download counted as the loader reads it: the browser hands over the bytes as they
    // are, decompressed, so the total is the .wasm's own size.
    const browserFetch = window.fetch.bind(window);
    window.fetch = function (resource, options) {
        const response = browserFetch(resource, options);
        if (!String(resource).endsWith(".wasm") || !window.ReadableStream)
            return response;
        return response.then(function (answer) {
            if (!answer.ok || !answer.body)
                return answer;
            let read = 0;
            const reader = answer.body.getReader();
            const counted = new ReadableStream({
                pull(controller) {
                    return reader.read().then(function (chunk) {
                        if (chunk.done) {
                            controller.close();
                            return;
                        }
                        read += chunk.value.byteLength;
                        progress.value = Math.min(100, 100 * read / wasmBytes);
                        controller.enqueue(chunk.value);
                    }, function (error) {
                        controller.error(error);
                    });
                }
            });
            return new Response(counted, {
                status: answer.status,
                statusText: answer.statusText,
                headers: answer.headers
            });
        });
    };

    // What the window shows, as the game tells it; "fim" once the window has gone.
    const mirrors = {
        texto: document.getElementById("leitor-texto"),
        botao1: document.getElementById("leitor-botao1"),
        botao2: document.getElementById("leitor-botao2")
    };
    let running = true;
    window.vadelumeShows = function (what, text) {
        if (what === "fim") {
            if (!running)
                return;
            running = false;
            // Without its canvas nothing of the game can be reached again.
            canvas.remove();
            mirrors.texto.textContent = "O jogo terminou.";
            mirrors.botao1.textContent = "";
            mirrors.botao2.textContent = "Jogar de novo";
            show(ended);
            document.getElementById("de-novo").focus();
            return;
        }
        if (mirrors[what])
            mirrors[what].textContent = text;
    };

    if (typeof WebAssembly !== "object") {
        fail("Este navegador não roda WebAssembly, de que o jogo precisa. Atualize o " +
            "navegador, ou ligue o WebAssembly nas configurações dele, e recarregue a página.",
            false);
        return;
    }
    if (typeof QtLoader !== "function") {
        fail(downloadFailed, true);
        return;
    }

    // Kept for the checks, which find the window's buttons by it.
    window.vadelumeScale = scaleToFit();
    const loader = QtLoader({
        canvasElements: [canvas],
        environment: {QT_SCALE_FACTOR: String(window.vadelumeScale)},
        showLoader: function () {
            show(loading);
        },
        showCanvas: function () {
            show(null);
            canvas.focus();
            return canvas;
        },
        showError: function () {
            if (!loader.webGLSupported)
                fail("Este navegador não mostra gráficos WebGL, de que o jogo precisa. Ligue a " +
                    "aceleração gráfica nas configurações do navegador, ou use outro, e " +
                    "recarregue a página.", false);
            else
                fail(downloadFailed, true);
        },
        showExit: function (hasCrashed) {
            if (hasCrashed)
                fail(crashed, true);
            else
                window.vadelumeShows("fim", "");
        }
    });
    // Qt's loader keeps the module's settings on the page's global `self`, and after a failed
    // download calls their onAbort before it has set one; by then the page has said what failed.
    self.moduleConfig.onAbort = function () {
        if (loader.status !== "Error")
            fail(crashed, true);
    };
    loader.loadEmscriptenModule("Vadelume");
})();
