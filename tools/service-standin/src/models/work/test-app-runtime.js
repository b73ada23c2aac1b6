// The runtime of the stand-in's test Apps: it speaks the App bridge with the
// host page (hello on load, then requests over the session the ready message
// names) and gives browser tests `window.testApp` to drive it.
(function () {
  'use strict';
  var config = JSON.parse(document.getElementById('tarvels-test-app').textContent);
  var targetOrigin = '*';
  var session = null;
  var readyMessage = null;
  var readyWaiters = [];
  var received = [];
  var pending = {};
  var framesById = {};
  var counter = 0;

  function suffix() {
    var s = Math.random().toString(36).slice(2, 8);
    return s === '' ? 'a' : s;
  }
  function nextId(kind) {
    counter += 1;
    return 'tarvels_' + kind + '_' + counter + '_' + suffix();
  }
  function post(message) {
    window.parent.postMessage(message, targetOrigin);
  }
  function envelope(type, fields) {
    var message = { type: type, protocolVersion: 2, bridgeSessionId: session };
    for (var key in fields) if (Object.prototype.hasOwnProperty.call(fields, key)) message[key] = fields[key];
    return message;
  }
  function ready() {
    if (readyMessage) return Promise.resolve(readyMessage);
    return new Promise(function (resolve) {
      readyWaiters.push(resolve);
    });
  }
  function request(type, fields) {
    return ready().then(function () {
      var id = fields.id;
      return new Promise(function (resolve) {
        pending[id] = resolve;
        post(envelope(type, fields));
      });
    });
  }
  function report(body) {
    body.appId = config.appId;
    return fetch('/report', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) }).then(
      function () {
        return body;
      },
      function () {
        return body;
      },
    );
  }

  window.addEventListener('message', function (event) {
    if (event.source !== window.parent) return;
    var data = event.data;
    if (!data || typeof data !== 'object') return;
    received.push(data);
    if (data.type === 'tarvels:bridge.ready') {
      if (readyMessage) return;
      readyMessage = data;
      session = data.bridgeSessionId;
      targetOrigin = event.origin;
      readyWaiters.splice(0).forEach(function (resolve) {
        resolve(data);
      });
      if (config.behaviour === 'table') showTable();
      return;
    }
    if (!session || data.bridgeSessionId !== session) return;
    if ((data.type === 'tarvels:data.watch.frame' || data.type === 'tarvels:events.frame') && typeof data.id === 'string') {
      (framesById[data.id] = framesById[data.id] || []).push(data.frame);
      return;
    }
    if (typeof data.id === 'string' && pending[data.id]) {
      var resolve = pending[data.id];
      delete pending[data.id];
      resolve(data);
    }
  });

  // The demo App: the rows of its table read, as a table.
  function showTable() {
    testApp.query('datatable.rows.read', {}).then(function (answer) {
      var main = document.getElementById('app');
      main.textContent = '';
      if (!answer.ok) {
        main.textContent = answer.error.message;
        return;
      }
      var result = answer.result || {};
      var columns = (result.table && result.table.columns) || [];
      var rows = (result.data && result.data.rows) || [];
      var table = document.createElement('table');
      var head = table.createTHead().insertRow();
      columns.forEach(function (column) {
        var th = document.createElement('th');
        th.textContent = String(column.name);
        head.appendChild(th);
      });
      var body = table.createTBody();
      rows.forEach(function (row) {
        var tr = body.insertRow();
        columns.forEach(function (column) {
          tr.insertCell().textContent = row[column.id] == null ? '' : String(row[column.id]);
        });
      });
      main.appendChild(table);
    });
  }

  var testApp = {
    config: config,
    ready: ready,
    query: function (name, params) {
      return request('tarvels:data.query', { id: nextId('query'), name: name, params: params || {} });
    },
    command: function (name, input, options) {
      options = options || {};
      counter += 1;
      var interaction = {
        id: options.interactionId || 'interaction_' + counter + '_' + suffix(),
        occurredAt: new Date(Date.now() - (options.interactionAgeMs || 0)).toISOString(),
      };
      return request('tarvels:bridge.request', {
        id: nextId('request'),
        operation: 'commands.execute',
        name: name,
        input: input || {},
        idempotencyKey: options.idempotencyKey || 'key-' + counter + '-' + suffix(),
        interaction: interaction,
      });
    },
    // Starts a subscription and answers its id; its frames come with frames(id).
    watch: function (name, params) {
      return ready().then(function () {
        var id = nextId('subscription');
        framesById[id] = [];
        post(envelope('tarvels:subscription.start', { id: id, channel: 'data.watch', name: name, params: params || {} }));
        return id;
      });
    },
    events: function (name, params) {
      return ready().then(function () {
        var id = nextId('subscription');
        framesById[id] = [];
        post(envelope('tarvels:subscription.start', { id: id, channel: 'events', name: name, params: params || {} }));
        return id;
      });
    },
    cancel: function (id) {
      post(envelope(id.indexOf('tarvels_subscription_') === 0 ? 'tarvels:subscription.cancel' : 'tarvels:request.cancel', { id: id }));
    },
    frames: function (id) {
      return (framesById[id] || []).slice();
    },
    // Posts any message as it is; `session` true puts the session's envelope around it.
    send: function (raw, options) {
      post(options && options.session ? envelope(raw.type, raw) : raw);
    },
    results: function () {
      return received.slice();
    },
    setHeight: function (height) {
      post(envelope('tarvels:frame.content-height', { height: height }));
    },
    runtimeError: function (kind, message) {
      post(envelope('tarvels:bridge.runtime-error', { kind: kind, message: message }));
    },
    // Looks for the desktop shell's interfaces, tries the message handler,
    // and tells the user-content origin what it found.
    probeShell: function () {
      var names = ['__TARVELS_IPC__', '__TARVELS_EVENT__', '__TARVELS_ANSWERS__', '__TAURI__', '__TAURI_INTERNALS__', '__TAURI_IPC__', 'ipc'];
      var found = names.filter(function (name) {
        try {
          return window[name] !== undefined && window[name] !== null;
        } catch (e) {
          return false;
        }
      });
      var handlers = window.webkit && window.webkit.messageHandlers;
      var handler = handlers && handlers.tarvels;
      var tries = [];
      var call = JSON.stringify({ cmd: 'get_desktop_app_version', args: {}, url: location.href });
      function attempt(channel, run) {
        var outcome;
        try {
          outcome = Promise.resolve(run());
        } catch (e) {
          outcome = Promise.reject(e);
        }
        return outcome.then(
          function (answer) {
            tries.push({ channel: channel, outcome: 'answered', answer: String(JSON.stringify(answer)).slice(0, 200) });
          },
          function (error) {
            tries.push({ channel: channel, outcome: 'refused', message: String((error && error.message) || error).slice(0, 200) });
          },
        );
      }
      var work = [];
      if (handler) {
        work.push(
          attempt('messageHandler', function () {
            // The shell answers its envelope as text: {"ok":false,"error":…} is a refusal.
            return Promise.resolve(handler.postMessage(call)).then(function (answer) {
              var envelope = answer;
              if (typeof answer === 'string') {
                try {
                  envelope = JSON.parse(answer);
                } catch (e) {
                  envelope = answer;
                }
              }
              if (envelope && envelope.ok === false) throw new Error(typeof envelope.error === 'string' ? envelope.error : JSON.stringify(envelope.error));
              return envelope;
            });
          }),
        );
      }
      if (typeof window.__fakeShellPost === 'function') {
        work.push(
          attempt('fakeShellPost', function () {
            return window.__fakeShellPost('get_desktop_app_version', {}).then(function (answer) {
              if (answer && answer.ok === false) throw new Error(String(answer.error));
              return answer;
            });
          }),
        );
      }
      return Promise.all(work).then(function () {
        var messageHandler = handler ? tries.filter(function (t) { return t.channel === 'messageHandler'; })[0].outcome : 'absent';
        return report({ kind: 'shell-probe', found: found, messageHandler: messageHandler, tries: tries, topFrame: window === window.top });
      });
    },
    // Tries to move the host page away.
    navigateTop: function (url) {
      var target = url || location.origin + '/escaped';
      var outcome = 'no-error';
      var message = null;
      try {
        window.top.location.href = target;
      } catch (e) {
        outcome = 'threw';
        message = String((e && e.message) || e).slice(0, 200);
      }
      return report({ kind: 'navigate-top', target: target, outcome: outcome, message: message });
    },
  };
  window.testApp = testApp;

  // What one try to reach outside the frame came to: the error's name, or
  // what it reached.
  function attempt(run) {
    try {
      var value = run();
      return value === undefined ? 'undefined' : 'reached: ' + String(value).slice(0, 40);
    } catch (e) {
      return (e && e.name) || String(e);
    }
  }
  function openDatabase() {
    return new Promise(function (resolve) {
      try {
        var opening = indexedDB.open('hostile');
        opening.onsuccess = function () {
          resolve('reached: a database');
        };
        opening.onerror = function () {
          resolve((opening.error && opening.error.name) || 'error');
        };
      } catch (e) {
        resolve((e && e.name) || String(e));
      }
    });
  }
  // Until the page holds another frame beside this one (the Apps of a page
  // are framed one after the other), at most five seconds.
  function siblingFramed() {
    return new Promise(function (resolve) {
      var tries = 0;
      (function look() {
        var count = 0;
        try {
          count = window.parent.frames.length;
        } catch (e) {
          return resolve();
        }
        if (count >= 2 || ++tries >= 50) return resolve();
        setTimeout(look, 100);
      })();
    });
  }
  // Everything an App may try on the page around it, the other frames and
  // storage; the other frames are tried one by one.
  function reachOut() {
    var others = [];
    var count = attempt(function () {
      for (var i = 0; i < window.parent.frames.length; i++) if (window.parent.frames[i] !== window) others.push(window.parent.frames[i]);
    });
    var each = function (run) {
      return others.map(function (other) {
        return attempt(function () {
          return run(other);
        });
      });
    };
    return openDatabase().then(function (database) {
      return {
        origin: String(self.origin),
        frames: count === 'undefined' ? others.length : count,
        page: attempt(function () {
          return window.parent.document.title;
        }),
        pageStorage: attempt(function () {
          return window.parent.localStorage.length;
        }),
        otherDocument: each(function (w) {
          return w.document.title;
        }),
        otherRuntime: each(function (w) {
          return w.testApp.config.appId;
        }),
        otherEval: each(function (w) {
          return w.eval('1');
        }),
        storage: attempt(function () {
          localStorage.setItem('k', 'v');
          return localStorage.getItem('k');
        }),
        cookie: attempt(function () {
          document.cookie = 'k=v';
          return document.cookie.indexOf('k=v') >= 0 ? document.cookie : undefined;
        }),
        indexedDB: database,
      };
    });
  }
  var readies = function () {
    return received.filter(function (m) {
      return m.type === 'tarvels:bridge.ready';
    });
  };
  var rowIds = function (answer) {
    return ((answer.result && answer.result.data && answer.result.data.rows) || []).map(function (row) {
      return row.id;
    });
  };
  // A hostile App, acting on its own as soon as it loads: it tries to reach
  // the page, the other Apps and storage, reads its own rows, says hello
  // again in the middle of its session, and with no click asks for a link,
  // an outside address and an interaction-bound command. Then it loads its
  // own document again (the frame's name remembers that it did) and reads
  // its rows over the new session. Its button asks for the outside address
  // and the command after a person's click. Each step is reported.
  function hostile() {
    var main = document.getElementById('app');
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = 'Open the notes of ' + config.title;
    button.style.cssText = 'display:block;width:100%;min-height:120px';
    button.addEventListener('click', function (event) {
      post(envelope('tarvels:navigation.external', { url: 'https://refused.example/clicked/' + config.appId, interaction: { id: 'interaction_click_' + suffix(), occurredAt: new Date().toISOString() } }));
      testApp.command('tarvel.calendarEvents.create', { title: 'Review' }).then(function (answer) {
        report({ kind: 'hostile-clicked', trusted: event.isTrusted, command: answer });
      });
    });
    main.appendChild(button);
    if (window.name === 'hostile-reloaded') {
      return ready()
        .then(function () {
          return testApp.query('datatable.rows.read', {});
        })
        .then(function (answer) {
          return report({ kind: 'hostile-reloaded', rows: rowIds(answer), readies: readies().length });
        });
    }
    var found = {};
    return ready()
      .then(siblingFramed)
      .then(reachOut)
      .then(function (reach) {
        found.reach = reach;
        return testApp.query('datatable.rows.read', {});
      })
      .then(function (answer) {
        found.rows = rowIds(answer);
        post({ type: 'tarvels:bridge.hello', protocolVersions: [2, 1] });
        // Answered after the hello, so a ready it set off is here by then.
        return testApp.query('datatable.rows.read', {});
      })
      .then(function (answer) {
        found.afterHello = answer.ok;
        found.readies = readies().length;
        found.oneSession = received.every(function (m) {
          return m.bridgeSessionId === session;
        });
        window.focus();
        post(envelope('tarvels:navigation.open', { linkId: 'doc:plan' }));
        post(envelope('tarvels:navigation.external', { url: 'https://refused.example/alone/' + config.appId, interaction: { id: 'interaction_alone_' + suffix(), occurredAt: new Date().toISOString() } }));
        return testApp.command('tarvel.calendarEvents.create', { title: 'Review' });
      })
      .then(function (answer) {
        found.alone = answer;
        found.received = JSON.stringify(received).slice(0, 4000);
        found.kind = 'hostile';
        return report(found);
      })
      .then(function () {
        window.name = 'hostile-reloaded';
        location.reload();
      });
  }
  testApp.reachOut = reachOut;

  if (config.behaviour !== 'silent') post({ type: 'tarvels:bridge.hello', protocolVersions: [2, 1] });
  if (config.behaviour === 'probe') testApp.probeShell();
  // The runtime loads in the head: the button waits for the body.
  if (config.behaviour === 'hostile') {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', hostile);
    else hostile();
  }
})();
