/*
 * Supplies the JavaScript that gives a page its window.__TARVELS__ object, and writes the snippets
 * that carry native events into that page. The script removes the transport from the window, keeps
 * it in a closure and stops if the object already exists. A handler enters its listeners map once
 * the listen command has succeeded; the text from event_delivery_script calls the dispatcher,
 * which runs the handlers stored there.
 */
#include "shell/bridge_script.h"

#include "common/json.h"

namespace tarvels::shell {

namespace {

// Kept in one raw string so that the text a page receives is exactly what is
// read here. Property names must match kBridgeTransport and
// kBridgeEventDispatcher.
constexpr std::string_view kScript = R"JS((function () {
  'use strict';
  var transport = window.__TARVELS_IPC__;
  try { delete window.__TARVELS_IPC__; } catch (e) {}
  if (Object.prototype.hasOwnProperty.call(window, '__TARVELS__')) return;
  if (!transport || typeof transport.post !== 'function') return;

  var post = transport.post;
  var label = String(transport.label);
  // event name -> Map(handler id -> handler)
  var listeners = new Map();
  var nextId = 1;

  // `options.transport` ('message' or 'request') picks the backend's channel
  // for this call, where it has two; the answer is the same either way.
  function invoke(cmd, args, options) {
    return post(String(cmd), args === undefined || args === null ? {} : args, options);
  }

  function forget(event, id) {
    var handlers = listeners.get(event);
    if (!handlers || !handlers.delete(id)) return false;
    if (handlers.size === 0) listeners.delete(event);
    return true;
  }

  function unlisten(event, id) {
    event = String(event);
    if (!forget(event, id)) return Promise.resolve();
    return invoke('plugin:event|unlisten', { event: event, eventId: id });
  }

  function listen(event, handler) {
    if (typeof handler !== 'function') return Promise.reject('the event handler must be a function');
    event = String(event);
    var id = nextId++;
    return invoke('plugin:event|listen', { event: event, handler: id }).then(function () {
      var handlers = listeners.get(event);
      if (!handlers) {
        handlers = new Map();
        listeners.set(event, handlers);
      }
      handlers.set(id, handler);
      return function () { return unlisten(event, id); };
    });
  }

  function payloadOf(payload) { return payload === undefined ? null : payload; }

  function emit(event, payload) {
    return invoke('plugin:event|emit', { event: String(event), payload: payloadOf(payload) });
  }

  function emitTo(target, event, payload) {
    return invoke('plugin:event|emit_to', { target: String(target), event: String(event), payload: payloadOf(payload) });
  }

  function dispatch(event, payload) {
    var handlers = listeners.get(event);
    if (!handlers) return;
    Array.from(handlers).forEach(function (entry) {
      try {
        entry[1]({ event: event, id: entry[0], payload: payload });
      } catch (e) {
        // One failing handler must not keep the event from the others; the
        // error still reaches the page's error reporting.
        setTimeout(function () { throw e; });
      }
    });
  }

  Object.defineProperty(window, '__TARVELS_EVENT__', { value: dispatch });
  Object.defineProperty(window, '__TARVELS__', {
    value: Object.freeze({
      invoke: invoke,
      listen: listen,
      unlisten: unlisten,
      emit: emit,
      emitTo: emitTo,
      label: label
    }),
    enumerable: true
  });
})();
)JS";

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is not searched again. `from`
  // must not be empty: it would match at each position and the loop would not end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string_view bridge_script() { return kScript; }

std::string js_literal(const Json& value) {
  std::string text = json::dump(value);
  // JSON allows U+2028 and U+2029 unescaped in strings, but JavaScript before ES2019 reads them as
  // line ends, which breaks the literal. They can occur only inside strings in JSON, so the
  // escapes keep the value the same.
  replace_all(text, "\xE2\x80\xA8", "\\u2028");
  replace_all(text, "\xE2\x80\xA9", "\\u2029");
  return text;
}

std::string event_delivery_script(const std::string& event, const Json& payload) {
  std::string script = "window.";
  script += kBridgeEventDispatcher;
  // The dispatcher is tested first, so a page where the bridge script has not run skips the event
  // instead of throwing.
  script += "&&window.";
  script += kBridgeEventDispatcher;
  script += '(';
  // Encoded like the payload, so a quote or backslash in the event name stays inside the literal.
  // Event "saved" with payload {"n":1} gives the arguments ("saved",{"n":1}).
  script += js_literal(Json(event));
  script += ',';
  script += js_literal(payload);
  // "void 0" makes the script evaluate to undefined, whatever the call before it returned.
  script += ");void 0;";
  return script;
}

}  // namespace tarvels::shell
