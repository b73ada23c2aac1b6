#pragma once
// The script interface that every page receives before its own scripts:
// `window.__TARVELS__` with invoke, listen/unlisten, emit/emitTo and the
// window's label. It is the same for every backend; a backend only supplies
// the transport it speaks through (see kBridgeTransport).
#include <string>
#include <string_view>

#include "common/json_fwd.h"

namespace tarvels::shell {

// The global through which a backend hands its transport to the interface,
// defined by a script that runs just before it:
//   window[kBridgeTransport] = { post(cmd, args, options) -> Promise, label }
// `post` resolves with the command's value and rejects with its rejection
// value (a text or a record). The interface takes it and removes the global,
// so later page scripts never see the transport.
inline constexpr std::string_view kBridgeTransport = "__TARVELS_IPC__";

// The function on `window` that native events are handed to:
//   window[kBridgeEventDispatcher](eventName, payload)
inline constexpr std::string_view kBridgeEventDispatcher = "__TARVELS_EVENT__";

// The interface script (the first of the context's global scripts).
std::string_view bridge_script();

// A script that hands one event to the page's listeners. The payload is
// written as a JavaScript object literal of its JSON text, with the two line
// separators that JSON allows in strings but older script engines do not
// escaped.
std::string event_delivery_script(const std::string& event, const Json& payload);

// JSON text that is also a safe JavaScript literal (see above).
std::string js_literal(const Json& value);

}  // namespace tarvels::shell
