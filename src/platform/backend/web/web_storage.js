// SPDX-License-Identifier: MIT
// The program's working folder: /kelp, kept in the browser's storage
// (IndexedDB). It is read back before the program starts, and holds the
// program's own Kelp.ICN from the first start on. The program's own fsync
// of every file it saves writes the folder through to storage before it
// goes on. Without storage (a private window may refuse it), or when the
// folder cannot be read back whole, the folder lasts for the visit only,
// what is stored stays as it was, and the page says so.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
    var folder = '/kelp';
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('kelp-folder');
    FS.syncfs(true, function(failure) {
        if (failure) {
            // What was read back may be partial: the folder becomes one of the
            // visit only, so that no save can write it over what is stored.
            FS.unmount(folder);
            if (typeof Module['onKelpStorage'] == 'function')
                Module['onKelpStorage'](String(failure));
        }
        // Once the folder is read and the built-in files are in place, just
        // before the program starts.
        addOnPreMain(function() {
            var icons = folder + '/Kelp.ICN';
            if (!FS.analyzePath(icons).exists) {
                FS.writeFile(icons, FS.readFile('/usr/share/kelp/Kelp.ICN'));
                FS.syncfs(false, function() {});
            }
            FS.chdir(folder);
        });
        removeRunDependency('kelp-folder');
    });
});
