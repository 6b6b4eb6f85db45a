// SPDX-License-Identifier: MIT
// The program's working folder: /kelp, kept in the browser's storage
// (IndexedDB). It is read back before the program starts, and holds the
// program's own Kelp.ICN from the first start on. The program's own fsync
// of every file it saves writes the folder through to storage before it
// goes on.
//
// One page at a time keeps the folder: each page writes its whole copy of
// the folder back, so a second page would delete or take back what the
// first saved. The page that holds the browser's lock on the folder (for
// as long as it is open) keeps it. In a second page, without storage (a
// private window may refuse it), or when the folder cannot be read back
// whole, the folder lasts for the visit only, what is stored stays as it
// was, and the page says so.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
    var folder = '/kelp';
    FS.mkdir(folder);
    addRunDependency('kelp-folder');

    function visitOnly(why) {
        if (typeof Module['onKelpStorage'] == 'function') Module['onKelpStorage'](why);
    }
    // Once the folder is read and the built-in files are in place, just
    // before the program starts.
    function start() {
        addOnPreMain(function() {
            var icons = folder + '/Kelp.ICN';
            if (!FS.analyzePath(icons).exists) {
                FS.writeFile(icons, FS.readFile('/usr/share/kelp/Kelp.ICN'));
                FS.syncfs(false, function() {});
            }
            FS.chdir(folder);
        });
        removeRunDependency('kelp-folder');
    }
    function readBack() {
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, function(failure) {
            if (failure) {
                // What was read back may be partial: no save may write it
                // over what is stored.
                FS.unmount(folder);
                visitOnly('the stored folder could not be read: ' + failure);
            }
            start();
        });
    }

    if (!navigator.locks) {
        readBack();
        return;
    }
    // A page that is reloaded gets the lock its old self let go; one beside
    // another waits a second for it and then goes on with a folder of its
    // own.
    var waited = new AbortController();
    var giveUp = setTimeout(function() { waited.abort(); }, 1000);
    navigator.locks
        .request(
            'kelp-folder', {signal: waited.signal},
            function() {
                clearTimeout(giveUp);
                readBack();
                return new Promise(function() {});  // held until the page goes
            })
        .catch(function() {
            visitOnly(
                'KELP is open in another tab or window of this browser, which keeps the folder');
            start();
        });
});
