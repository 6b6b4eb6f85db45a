// SPDX-License-Identifier: MIT
// The program's working folder: /kelp, kept in the browser's storage
// (IndexedDB). It is read back before the program starts, and holds the
// program's own Kelp.ICN from the first start on. The program's own
// fsync of every file it saves writes the folder through to storage before
// it goes on. Without storage (a private window may refuse it) the folder
// lasts for the visit only, and the page says so.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  var folder = '/kelp';
  var installed = '/usr/share/kelp/Kelp.ICN';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('kelp-folder');
  FS.syncfs(true, function(failure) {
    if (failure && typeof Module['onKelpStorage'] == 'function') {
      Module['onKelpStorage'](String(failure));
    }
    if (!FS.analyzePath(folder + '/Kelp.ICN').exists) {
      FS.writeFile(folder + '/Kelp.ICN', FS.readFile(installed));
      FS.syncfs(false, function() {});
    }
    FS.chdir(folder);
    removeRunDependency('kelp-folder');
  });
});
