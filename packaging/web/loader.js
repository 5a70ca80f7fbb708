// The page's loader: fetches the game's program, shows how much of it has
// arrived, starts it on the page's canvas, and says in German what went
// wrong where it cannot. It runs no text as code (no eval, no new
// Function, nothing inline), so the page plays under a server's policy
// that allows it its own scripts and WebAssembly only:
//
//   Content-Security-Policy: default-src 'self'; script-src 'self' 'wasm-unsafe-eval'
//
// index.html names the program's two files, which carry the version in
// their names; the program itself carries the version too (the .js as a
// property of its start function, the .wasm in a section of its own), so a
// file of another version is told as such instead of being run.
"use strict";

(function () {
  const self = document.currentScript;
  const programScript = self.dataset.program;
  const programWasm = self.dataset.wasm;
  const version = self.dataset.version;
  const programBytes = Number(self.dataset.bytes) || 0;

  const page = document.documentElement;
  page.classList.add("loader-runs");

  const screenBox = document.getElementById("screen");
  const canvas = document.getElementById("canvas");
  const progress = document.getElementById("progress");
  const amount = document.getElementById("loading-amount");

  const POLICY = "Content-Security-Policy: default-src 'self'; " +
                 "script-src 'self' 'wasm-unsafe-eval'";
  const SERVE = "python3 -m http.server 8000";
  const OTHER_BROWSER = "Öffne die Seite bitte in einem aktuellen Browser (Chrome, Edge, " +
                        "Firefox oder Safari).";

  let failedAlready = false;

  function showOnly(id) {
    for (const box of ["loading", "failed", "ended"])
      document.getElementById(box).hidden = box !== id;
  }

  // One German message for a failure: what happened (naming the file or
  // the rule), and what helps. help is a list of text and code parts.
  function fail(what, help, offerReload) {
    if (failedAlready)
      return;
    failedAlready = true;
    document.getElementById("failed-text").textContent = what;
    const helpBox = document.getElementById("failed-help");
    helpBox.textContent = "";
    for (const part of help || []) {
      if (typeof part === "string") {
        helpBox.append(part);
      } else {
        const code = document.createElement("code");
        code.textContent = part.code;
        helpBox.append(code);
      }
    }
    document.getElementById("reload").hidden = !offerReload;
    screenBox.classList.remove("playing");
    showOnly("failed");
  }

  // --- what the browser and the server allow ----------------------------

  // Breaches of the server's policy, as the browser reports them: they
  // name the directive that forbade something, which the message then
  // names too.
  const violations = [];
  document.addEventListener("securitypolicyviolation", function (event) {
    violations.push(event);
  });

  function policyFailure() {
    const wasm = violations.find(function (v) {
      return v.blockedURI === "wasm-eval" || v.blockedURI === "eval" ||
             /wasm/.test(v.sample || "");
    });
    if (wasm) {
      fail("Der Webserver verbietet der Seite, das Spiel (WebAssembly) auszuführen.",
           ["Die Content-Security-Policy des Servers muss in ",
            {code: "script-src"}, " auch ", {code: "'wasm-unsafe-eval'"},
            " erlauben, etwa so: ", {code: POLICY}]);
      return true;
    }
    const fetched = violations.find(function (v) {
      return /connect-src|script-src|default-src/.test(v.effectiveDirective || v.violatedDirective);
    });
    if (fetched) {
      const directive = (fetched.effectiveDirective || fetched.violatedDirective).split(" ")[0];
      fail("Der Webserver verbietet der Seite, ihre eigene Datei " + fileOf(fetched.blockedURI) +
           " zu laden (Content-Security-Policy, " + directive + ").",
           ["Die Content-Security-Policy des Servers muss in ", {code: directive}, " ",
            {code: "'self'"}, " erlauben, etwa so: ", {code: POLICY}]);
      return true;
    }
    return false;
  }

  function fileOf(url) {
    try {
      return decodeURIComponent(new URL(url, location.href).pathname.split("/").pop()) || url;
    } catch (e) {
      return String(url);
    }
  }

  // A failure may be reported before the breach of the policy that caused
  // it: the browser queues the report as a task of its own.
  function afterReports(then) {
    setTimeout(then, 50);
  }

  function missingFile(name, status) {
    fail("Die Datei " + name + " fehlt auf dem Webserver (Antwort " + status + ").",
         ["Wurde das Spiel gerade erneuert, lade die Seite neu. Sonst kopiere bitte alle " +
          "Dateien des Spiels (den ganzen Ordner) in den Ordner der Seite auf dem Webserver."],
         true);
  }

  function unreachable(name) {
    fail("Die Datei " + name + " konnte nicht vom Webserver geladen werden.",
         ["Prüfe die Verbindung zum Netz und lade die Seite neu."], true);
  }

  function otherVersions() {
    fail("Die Dateien des Spiels auf dem Webserver gehören zu verschiedenen Versionen.",
         ["Lade die Seite neu. Bleibt die Meldung, kopiere bitte alle Dateien des Spiels " +
          "neu in den Ordner der Seite: dort darf keine von einer anderen Version stehen."],
         true);
  }

  function webGlAvailable() {
    const probe = document.createElement("canvas");
    return !!(probe.getContext("webgl2") || probe.getContext("webgl"));
  }

  // --- the progress bar -------------------------------------------------

  let loaded = 0;
  function arrived(bytes) {
    loaded += bytes;
    if (!programBytes)
      return;
    const share = Math.min(100, 100 * loaded / programBytes);
    progress.value = share;
    amount.textContent = Math.floor(share) + " %";
  }

  // --- the program ------------------------------------------------------

  // The .js half: Emscripten's start function of the program, by a script
  // element of the page's own (so no text is run as code).
  function loadScript() {
    return new Promise(function (resolve, reject) {
      const script = document.createElement("script");
      script.src = programScript;
      script.onload = function () {
        arrived(Number(self.dataset.scriptBytes) || 0);
        resolve(window.createQtAppInstance);
      };
      script.onerror = function () {
        reject({file: programScript});
      };
      document.head.appendChild(script);
    });
  }

  // The .wasm half, compiled as it arrives, its bytes counted on the way.
  async function compileProgram() {
    let response;
    try {
      response = await fetch(programWasm, {credentials: "same-origin"});
    } catch (error) {
      throw {file: programWasm};
    }
    if (!response.ok)
      throw {file: programWasm, status: response.status};
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const part = await reader.read();
        if (part.done) {
          controller.close();
          return;
        }
        arrived(part.value.byteLength);
        controller.enqueue(part.value);
      },
    });
    // Compiled as WebAssembly whatever type the server names: a server
    // that sends .wasm files as something else still serves the game.
    const wasm = new Response(counted, {headers: {"Content-Type": "application/wasm"}});
    try {
      if (WebAssembly.compileStreaming)
        return await WebAssembly.compileStreaming(wasm);
      return await WebAssembly.compile(await wasm.arrayBuffer());
    } catch (error) {
      throw {compile: error};
    }
  }

  function versionOf(module) {
    const sections = WebAssembly.Module.customSections(module, "riviridovov-version");
    return sections.length ? new TextDecoder().decode(sections[0]) : null;
  }

  function explainLoadFailure(reason) {
    afterReports(function () {
      if (policyFailure())
        return;
      if (reason && reason.file) {
        if (reason.status) {
          missingFile(reason.file, reason.status);
          return;
        }
        // A script element says only that it failed: the server says why.
        fetch(reason.file, {method: "HEAD", cache: "no-store"}).then(function (answer) {
          if (answer.ok)
            otherVersions();
          else
            missingFile(reason.file, answer.status);
        }, function () {
          unreachable(reason.file);
        });
        return;
      }
      if (reason && reason.compile) {
        fail("Dieser Browser kann das Spiel nicht übersetzen (" + reason.compile.message + ").",
             [OTHER_BROWSER]);
        return;
      }
      fail("Das Spiel konnte nicht gestartet werden (" + String(reason && reason.message || reason) +
           ").", ["Lade die Seite neu."], true);
    });
  }

  function start(createProgram, module) {
    if (typeof createProgram !== "function" || createProgram.version !== version ||
        versionOf(module) !== version) {
      otherVersions();
      return;
    }
    createProgram({
      // The canvas is the screen the game measures and draws on.
      qtContainerElements: [canvas],
      instantiateWasm: function (imports, done) {
        WebAssembly.instantiate(module, imports).then(function (instance) {
          done(instance, module);
        }, function (error) {
          if (error instanceof WebAssembly.LinkError)
            otherVersions();
          else
            explainLoadFailure(error);
        });
        return {};
      },
      locateFile: function (name) {
        return name;
      },
      print: function () {},
      printErr: function (text) {
        console.warn(text);
      },
      onAbort: function () {
        crashed();
      },
      quit: function (code) {
        if (code !== 0)
          crashed();
      },
    }).then(function () {
      // The game has set up its first word and asked for its first frame,
      // which the browser draws before this one: the page shows it whole.
      requestAnimationFrame(function () {
        if (failedAlready)
          return;
        performance.mark("zarmek-first-frame");
        showOnly(null);
        screenBox.classList.add("playing");
        canvas.focus();
        keepForOffline();
      });
    }, explainLoadFailure);
  }

  function crashed() {
    fail("Das Spiel wurde unerwartet beendet.", ["Lade die Seite neu."], true);
  }

  // Called by the game when the player has ended it: the page says so and
  // offers a new start.
  window.zarmekEnded = function () {
    screenBox.classList.remove("playing");
    showOnly("ended");
    document.getElementById("restart").focus();
  };

  // --- offline ----------------------------------------------------------

  // Once the game plays, the page's own files are kept for a visit without
  // a network (sw.js), where the browser allows it: only on a page served
  // over https or from this computer.
  function keepForOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext)
      return;
    navigator.serviceWorker.register("sw.js").catch(function () {
      // Without it the game plays the same, only not offline.
    });
  }

  // --- the start ----------------------------------------------------------

  document.getElementById("reload").addEventListener("click", function () {
    location.reload();
  });
  document.getElementById("restart").addEventListener("click", function () {
    location.reload();
  });
  canvas.addEventListener("contextmenu", function (event) {
    event.preventDefault();
  });

  if (location.protocol === "file:") {
    fail("Das Spiel muss von einem Webserver geladen werden: aus einer Datei geöffnet " +
         "(von einem USB-Stick, einer Freigabe) darf eine Seite kein Programm laden.",
         ["Starte im Ordner der Seite einen Webserver, etwa mit ", {code: SERVE},
          ", und öffne dann ", {code: "http://127.0.0.1:8000/"}, "."]);
    return;
  }
  if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
    fail("Dieser Browser kann das Spiel nicht ausführen: ihm fehlt WebAssembly.",
         [OTHER_BROWSER + " Ist WebAssembly in den Einstellungen ausgeschaltet, schalte es " +
          "bitte ein."]);
    return;
  }
  if (!webGlAvailable()) {
    fail("Dieser Browser kann das Spiel nicht ausführen: ihm fehlt WebGL.",
         [OTHER_BROWSER + " Ist die Hardwarebeschleunigung ausgeschaltet, schalte sie " +
          "bitte ein."]);
    return;
  }

  progress.value = 0;
  amount.textContent = "0 %";
  Promise.all([loadScript(), compileProgram()]).then(function (parts) {
    start(parts[0], parts[1]);
  }, explainLoadFailure);
})();
