// Keeps /data, the game's data folder, in the browser's IndexedDB: read back before main starts,
// written after every settings commit and when the page is hidden or left. Storage refused or
// full (private mode, quota) leaves the game playing on memory alone, said once.
(function () {
  var refused = "progress will not be kept: the browser refused its storage";
  var syncing = false;
  var again = false;

  function warn(text) {
    if (Module.storageWarning) return;
    Module.storageWarning = text;
    if (Module.calledRun && Module._tumbletot_storage_failed) Module._tumbletot_storage_failed();
  }

  function why(error) {
    return error && (error.message || error.name || String(error));
  }

  // One copy at a time; a commit meanwhile asks for one more after it.
  function sync() {
    if (Module.storageWarning) return;
    if (syncing) { again = true; return; }
    syncing = true;
    try {
      FS.syncfs(false, function (error) {
        syncing = false;
        if (error) warn(refused + " (" + why(error) + ")");
        else if (again) { again = false; sync(); }
      });
    } catch (error) {
      syncing = false;
      warn(refused + " (" + why(error) + ")");
    }
  }
  Module.tumbletotSyncStore = sync;

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdir("/data");
    try {
      if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("no IndexedDB");
      FS.mount(IDBFS, {}, "/data");
    } catch (error) {
      warn(refused + " (" + why(error) + ")");
      return;
    }
    addRunDependency("tumbletot-data");
    try {
      FS.syncfs(true, function (error) {
        if (error) warn(refused + " (" + why(error) + ")");
        removeRunDependency("tumbletot-data");
      });
    } catch (error) {
      warn(refused + " (" + why(error) + ")");
      removeRunDependency("tumbletot-data");
    }
  });

  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") sync();
    });
    window.addEventListener("pagehide", sync);
  }
})();

// The page's safe-area insets (a notch, a home indicator) told to the game, now and whenever the
// page changes shape, so that it keeps its controls out of them: only the part that lies on the
// canvas, as a page may already keep its canvas clear of them.
(function () {
  if (typeof document === "undefined") return;
  var probe = null;

  function tell() {
    if (!Module._tumbletot_safe_area || !document.body) return;
    if (!probe) {
      probe = document.createElement("div");
      probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
        "padding-top:env(safe-area-inset-top,0px);padding-bottom:env(safe-area-inset-bottom,0px)";
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var canvas = Module.canvas || document.getElementById("canvas");
    var box = canvas ? canvas.getBoundingClientRect() : { top: 0, bottom: window.innerHeight };
    var top = (parseFloat(style.paddingTop) || 0) - box.top;
    var bottom = (parseFloat(style.paddingBottom) || 0) - (window.innerHeight - box.bottom);
    Module._tumbletot_safe_area(Math.max(0, top), Math.max(0, bottom));
  }
  Module.tumbletotSafeArea = tell;
  window.addEventListener("resize", tell);
  window.addEventListener("orientationchange", tell);
})();
