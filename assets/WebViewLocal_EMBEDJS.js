/*
 * The page side of the page bridge. The app puts this script into the pages
 * it shows with every line feed and tab taken out, so it is written with block
 * comments only and every statement closed by a semicolon.
 *
 * A message is the JSON of {method, arguments, callBack?}, carried as Base64.
 * Text arguments travel percent-encoded, other values as plain JSON values.
 * The app calls in with WebView.doCall(base64); the page calls out by moving
 * its location to the sending prefix + "[WVData]" + base64, which the app
 * cancels and reads. Calls out are spaced by the call delay, since each one is
 * a navigation that the app has to see.
 */
(function (global) {
    var doc = global.document;
    if (global.WebView && global.WebView.doCall) {
        return;
    }
    var WVDATA = '[WVData]';
    var WVMETHOD = '[WVMethod]';
    var agent = (global.navigator && global.navigator.userAgent) || '';
    var SENDING_PROTOCOL = /iPhone|iPod|iPad/.test(agent) ? 'about:' : 'tuoba:';

    var callDelay = 500;
    var lastCallTime = new Date().getTime();
    var lastDelay = 0;
    var callbacks = {};
    var readyHandlers = [];
    var readyDone = false;
    var currentHandler = null;
    var paths = null;
    var deviceReadyFunction = function () {};
    var domLoadedFunction = function () {
        return null;
    };

    /* UTF-8 bytes to Base64 and back, with the browser's own routines. */
    function toBase64(text) {
        var bytes = new TextEncoder().encode(text);
        var binary = '';
        for (var i = 0; i < bytes.length; i++) {
            binary += String.fromCharCode(bytes[i]);
        }
        return global.btoa(binary);
    }
    function fromBase64(encoded) {
        var binary = global.atob(encoded);
        var bytes = new Uint8Array(binary.length);
        for (var i = 0; i < binary.length; i++) {
            bytes[i] = binary.charCodeAt(i);
        }
        return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
    }

    function encodeArguments(args) {
        var out = [];
        for (var i = 0; i < args.length; i++) {
            var value = args[i];
            out.push(typeof value === 'string' ? encodeURIComponent(value) : value === undefined ? null : value);
        }
        return out;
    }
    function decodeArguments(args) {
        var out = [];
        for (var i = 0; i < args.length; i++) {
            var value = args[i];
            if (typeof value === 'string') {
                try {
                    value = decodeURIComponent(value);
                } catch (e) {
                    /* Not percent-encoded after all: kept as it came. */
                }
            }
            out.push(value);
        }
        return out;
    }

    /* A page function by name: a plain global name, or a dotted path from the global object. */
    function lookup(name) {
        var parts = name.split('.');
        var at = global;
        for (var i = 0; i < parts.length; i++) {
            if (at === null || at === undefined) {
                return null;
            }
            at = at[parts[i]];
        }
        return typeof at === 'function' ? at : null;
    }

    function call(method, callback) {
        var args = Array.prototype.slice.call(arguments, 2);
        var now = new Date().getTime();
        var delay = now - lastCallTime < callDelay ? lastDelay + callDelay : 0;
        lastDelay = delay;
        lastCallTime = now;
        var message = {method: method, arguments: encodeArguments(args)};
        if (typeof callback === 'function') {
            message.callBack = WVMETHOD + method;
            callbacks[message.callBack] = callback;
        }
        var address = SENDING_PROTOCOL + WVDATA + toBase64(JSON.stringify(message));
        global.setTimeout(function () {
            global.location.href = address;
        }, delay);
    }

    function handle(encoded) {
        var message;
        try {
            message = JSON.parse(fromBase64(encoded));
        } catch (e) {
            return;
        }
        if (!message || typeof message.method !== 'string') {
            return;
        }
        var args = decodeArguments(message.arguments instanceof Array ? message.arguments : []);
        var target = message.method.indexOf(WVMETHOD) !== -1 ? callbacks[message.method] : lookup(message.method);
        if (typeof target !== 'function') {
            return;
        }
        var result = target.apply(null, args);
        if (typeof message.callBack === 'string') {
            call(message.callBack, null, result === undefined ? null : result);
        }
    }

    function doCall(encoded) {
        global.setTimeout(function () {
            handle(encoded);
        }, 0);
    }

    /* Each ready handler runs inside a dispatch of its own, so that one that throws does not stop the next. */
    function runReadyHandlers() {
        if (readyDone) {
            return;
        }
        readyDone = true;
        var listener = function () {
            currentHandler();
        };
        doc.addEventListener('WVBReady', listener, false);
        for (var i = 0; i < readyHandlers.length; i++) {
            currentHandler = readyHandlers[i];
            doc.dispatchEvent(new Event('WVBReady', {bubbles: false, cancelable: false}));
        }
        doc.removeEventListener('WVBReady', listener, false);
        currentHandler = null;
    }

    function pathsArrived(record) {
        doc.title = String(new Date().getTime());
        paths = record || {};
        deviceReadyFunction();
        global.setTimeout(function () {
            call('___onDeviceReady', null);
        }, 1);
    }

    function endsInProcessedExtension(name) {
        var extensions = paths.extensions instanceof Array ? paths.extensions : [];
        if (!extensions.length) {
            return false;
        }
        var escaped = [];
        for (var i = 0; i < extensions.length; i++) {
            escaped.push(String(extensions[i]).replace(/[^A-Za-z0-9]/g, '\\$&'));
        }
        /* As the app's own rewriting has it: the name ends in a dot and the extension. */
        return new RegExp('^[A-Za-z0-9_\\-./%]+\\.(' + escaped.join('|') + ')(?![A-Za-z0-9_\\-%])', 'i').test(name);
    }

    function getFilePath(name) {
        if (paths === null) {
            throw "WebView.getFilePath('" + name +
                "').Paths still not set. Listen to document.deviceready event before access this method.";
        }
        var text = String(name);
        var at = text.indexOf('jsfile:');
        if (at !== -1) {
            var rest = text.substring(at + 'jsfile:'.length).replace(/^\//, '');
            return (endsInProcessedExtension(rest) ? paths.rootPath : paths.sourcePath) + '/' + rest;
        }
        at = text.indexOf('jsdocfile:');
        if (at !== -1) {
            return paths.docsPath + '/' + text.substring(at + 'jsdocfile:'.length).replace(/^\//, '');
        }
        return undefined;
    }

    global.WebView = {
        doCall: doCall,
        call: call,
        getFilePath: getFilePath,
        ready: function (handler) {
            if (!readyDone && typeof handler === 'function') {
                readyHandlers.push(handler);
            }
        },
        deviceReady: function (fn) {
            if (typeof fn === 'function') {
                deviceReadyFunction = fn;
            }
        },
        domLoaded: function (fn) {
            if (typeof fn === 'function') {
                domLoadedFunction = fn;
            }
        },
        setCallDelay: function (ms) {
            callDelay = Number(ms) || 0;
        }
    };

    doc.addEventListener('DOMContentLoaded', function () {
        call('___onDomReady', runReadyHandlers, domLoadedFunction());
    }, false);
    global.addEventListener('load', function () {
        call('___getFilePaths', pathsArrived);
    }, false);
})(window);
