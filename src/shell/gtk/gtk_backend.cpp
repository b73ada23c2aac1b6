#include "shell/gtk/gtk_backend.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <fcntl.h>
#include <gio/gunixfdlist.h>
#include <libsoup/soup.h>
#include <sys/mman.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "app_context/context.h"
#include "common/fs.h"
#include "common/json.h"
#include "common/process.h"
#include "common/runtime.h"
#include "platform/idle.h"
#include "shell/bridge_script.h"
#include "shell/log.h"
#include "shell/menu.h"
#include "shell/window_record.h"

namespace tarvels::shell::gtk {
namespace {

constexpr std::string_view kTarget = "tarvels_desktop_lib::shell";
// The name under window.webkit.messageHandlers.
constexpr const char* kHandlerName = "tarvels";
// The bridge's request channel: a POST to this path of the asset origin (the
// page's own origin, which its policy lets it reach) carries the arguments
// as its body and gets the answer as the response body, bytes that no
// script value conversion touches on the way. The headers carry what the
// message channel carries in its envelope.
constexpr const char* kCallPath = "/__tarvels_ipc__";
constexpr const char* kCallKeyHeader = "Tarvels-Key";
constexpr const char* kCallCommandHeader = "Tarvels-Command";
constexpr const char* kCallDocumentHeader = "Tarvels-Document";
constexpr const char* kCallOutcomeHeader = "Tarvels-Outcome";
// Argument texts from this length on take the request channel.
constexpr std::size_t kLargeArguments = 256 * 1024;
// Answers of the message channel from this length on are handed to the page
// by the web-process extension, when the page has it: below it, the plain
// reply costs less than the extension's extra message.
constexpr std::size_t kHeldAnswer = 64 * 1024;
// Shared with the web-process extension (answer_extension.cpp).
constexpr const char* kAnswerMessage = "tarvels-answer";
constexpr const char* kTakeProperty = "__TARVELS_ANSWERS__";
// The data key under which a view holds its window.
constexpr const char* kWindowKey = "tarvels-window";
// The icon name of the desktop entry (packaging/tarvels.desktop).
constexpr const char* kApplicationIcon = "tarvels";

std::string uri_unescape(const std::string& text) {
  char* raw = g_uri_unescape_string(text.c_str(), nullptr);
  std::string out = raw ? raw : "";
  g_free(raw);
  return out;
}
// The texts of refused messages, the same on both channels.
constexpr const char* kNotOurMessage = "the bridge takes only its own messages";
constexpr const char* kNotTopFrame = "the bridge takes calls only from the window's top frame";

// The thread that owns GTK: the one running the loop.
std::atomic<std::thread::id> GTK_THREAD{};

bool on_gtk_thread() { return std::this_thread::get_id() == GTK_THREAD.load(); }

gboolean unref_later(gpointer object) {
  g_object_unref(object);
  return G_SOURCE_REMOVE;
}

// A strong reference to a GObject that may be dropped on any thread: WebKit
// objects must be finalized on the GTK thread, so a reference released
// elsewhere is handed to it.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(gpointer object) : object_(object ? g_object_ref(object) : nullptr) {}
  ObjectRef(const ObjectRef& o) : ObjectRef(o.object_) {}
  ObjectRef& operator=(const ObjectRef&) = delete;
  ~ObjectRef() {
    if (!object_) return;
    if (on_gtk_thread()) {
      g_object_unref(object_);
    } else {
      g_idle_add(unref_later, object_);
    }
  }
  template <class T>
  T* get() const {
    return static_cast<T*>(object_);
  }

 private:
  gpointer object_ = nullptr;
};

// Work handed to the loop from any thread. Shared with whatever can outlive
// the backend (answers of calls, asset requests in flight), which then find
// it closed and drop their work.
struct TaskQueue {
  std::mutex mutex;
  std::deque<std::function<void()>> tasks;
  bool scheduled = false;
  bool closed = false;

  bool is_closed() {
    std::lock_guard l(mutex);
    return closed;
  }
};

void run_task(std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    log::error(kTarget, "a main-thread task failed: {}", e.what());
  } catch (...) {
    log::error(kTarget, "a main-thread task failed");
  }
}

gboolean drain_queue(gpointer data) {
  auto& queue = *static_cast<std::shared_ptr<TaskQueue>*>(data);
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard l(queue->mutex);
    batch.swap(queue->tasks);
  }
  // Only what was queued before this round runs now, so that tasks which
  // post tasks cannot starve the window system's events.
  for (auto& task : batch) run_task(task);
  batch.clear();
  std::lock_guard l(queue->mutex);
  if (queue->tasks.empty() || queue->closed) {
    queue->scheduled = false;
    return G_SOURCE_REMOVE;
  }
  return G_SOURCE_CONTINUE;
}

void post_task(const std::shared_ptr<TaskQueue>& queue, std::function<void()> task) {
  {
    std::lock_guard l(queue->mutex);
    if (queue->closed) return;
    queue->tasks.push_back(std::move(task));
    if (queue->scheduled) return;
    queue->scheduled = true;
  }
  g_idle_add_full(G_PRIORITY_DEFAULT, drain_queue, new std::shared_ptr<TaskQueue>(queue),
                  [](gpointer p) { delete static_cast<std::shared_ptr<TaskQueue>*>(p); });
}

std::string random_token() {
  std::random_device rd;
  std::string token;
  static constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 4; ++i) {
    auto word = rd();
    for (int j = 0; j < 8; ++j) token += kHex[(word >> (4 * j)) & 0xF];
  }
  return token;
}

// The transport that the global interface takes over (see bridge_script.h).
// Each call carries two things the page cannot forge, held in this closure
// from before the page's first script:
// - the window's key: the message handler and the asset origin are reachable
//   from every frame, while this script and its key exist only in the top
//   frame, and only the top frame's address is known on this side;
// - the address of the document that sends it, so that a page that is being
//   navigated away from never counts as the page that replaces it.
// Two channels: the request channel (see kCallPath) for calls of the
// application's own pages whose arguments are large, the script message
// channel for the others, for any other page, and whenever the engine
// refuses a request (then for the rest of the page's life). This engine
// hands a scheme response to the page in pieces of 8 KB, one message
// between its processes each, so large answers travel faster as one script
// value; large arguments travel faster as a request body.
// `post(cmd, args, {transport: 'message' | 'request'})` picks one for a
// call, for the benchmarks and tests of both. The message text is assembled
// around the key rather than serialised with it, so that no hook of the
// page (toJSON) ever sees the key.
std::string transport_script(const std::string& label, const std::string& token) {
  std::string s = R"JS((function () {
  'use strict';
  // The extension's hand-over of held answers: taken before anything can
  // return, so that no script of the page ever sees it.
  var answers = window.)JS";
  s += kTakeProperty;
  s += R"JS(;
  try { delete window.)JS";
  s += kTakeProperty;
  s += R"JS(; } catch (e) {}
  if (typeof answers !== 'function') answers = null;
  var handlers = window.webkit && window.webkit.messageHandlers;
  var handler = handlers && handlers.)JS";
  s += kHandlerName;
  s += R"JS(;
  if (!handler) return;
  var send = handler.postMessage.bind(handler);
  var stringify = JSON.stringify;
  var parse = JSON.parse;
  var create = Object.create;
  var decoder = window.TextDecoder ? new TextDecoder() : null;
  var decode = decoder && TextDecoder.prototype.decode;
  var encode = encodeURIComponent;
  var token = )JS";
  s += js_literal(Json(token));
  s += R"JS(;
  var documentUrl = String(location.href);
  var head = '{"token":' + stringify(token) + ',"url":' + stringify(documentUrl) + ',"cmd":';
  // The same, asking for a large answer to be held by the extension.
  var heldHead = '{"token":' + stringify(token) + ',"url":' + stringify(documentUrl) + ',"held":true,"cmd":';
  var origin = )JS";
  s += js_literal(Json(kAssetOrigin));
  s += R"JS(;
  var request = typeof window.fetch === 'function' && location.origin === origin ? window.fetch.bind(window) : null;
  var responseText = window.Response && Response.prototype.text;
  var headerOf = window.Headers && Headers.prototype.get;
  var callUrl = origin + )JS";
  s += js_literal(Json(kCallPath));
  s += R"JS(;
  function settle(answer) {
    if (answer.ok) return answer.value;
    throw answer.error;
  }
  function viaMessage(cmd, argsText, held) {
    held = held && answers !== null && decoder !== null;
    return send((held ? heldHead : head) + stringify(cmd) + ',"args":' + argsText + '}').then(function (reply) {
      var answer = parse(reply);
      if (held && typeof answer.held === 'number') {
        var bytes = answers(answer.held);
        if (!(bytes instanceof Uint8Array)) throw 'the answer of command ' + cmd + ' was lost';
        var text = decode.call(decoder, bytes);
        answer = { ok: answer.ok === true, value: parse(text), error: undefined };
        if (!answer.ok) answer.error = answer.value;
      }
      return settle(answer);
    }, function (e) {
      throw String(e && e.message || e);
    });
  }
  function viaRequest(cmd, argsText) {
    var headers = create(null);
    headers[')JS";
  s += kCallKeyHeader;
  s += R"JS('] = token;
    headers[')JS";
  s += kCallCommandHeader;
  s += R"JS('] = encode(cmd);
    headers[')JS";
  s += kCallDocumentHeader;
  s += R"JS('] = encode(documentUrl);
    headers['Content-Type'] = 'application/json';
    var init = create(null);
    init.method = 'POST';
    init.body = argsText;
    init.headers = headers;
    init.cache = 'no-store';
    return request(callUrl, init).then(function (response) {
      var ok = headerOf.call(response.headers, ')JS";
  s += kCallOutcomeHeader;
  s += R"JS(') === 'ok';
      return responseText.call(response).then(function (text) {
        var value = parse(text);
        if (ok) return value;
        throw value;
      });
    }, function () {
      // Refused by the engine before it was sent (a policy that leaves the
      // request channel out): the message channel from now on.
      request = null;
      return viaMessage(cmd, argsText, true);
    });
  }
  function post(cmd, args, options) {
    var argsText;
    cmd = String(cmd);
    try {
      argsText = stringify(args);
    } catch (e) {
      return Promise.reject(String(e && e.message || e));
    }
    if (argsText === undefined) argsText = 'null';
    // 'message': the message channel with the answer on its reply;
    // 'extension': the same call, a large answer handed over by the
    // web-process extension; 'request': the request channel. Without one,
    // the request channel for large arguments, else the extension's way.
    var way = options && options.transport;
    if (way === 'message') return viaMessage(cmd, argsText, false);
    if (way === 'extension' || !request) return viaMessage(cmd, argsText, true);
    if (way === 'request' || argsText.length >= )JS";
  s += std::to_string(kLargeArguments);
  s += R"JS() return viaRequest(cmd, argsText);
    return viaMessage(cmd, argsText, true);
  }
  Object.defineProperty(window, ')JS";
  s += kBridgeTransport;
  s += R"JS(', {
    value: Object.freeze({ post: post, label: )JS";
  s += js_literal(Json(label));
  s += R"JS( }),
    configurable: true
  });
})();
)JS";
  return s;
}

// The application's own pages, as the permission check tells them.
bool is_asset_page(std::string_view url) {
  std::string_view origin = kAssetOrigin;
  if (url.substr(0, origin.size()) != origin) return false;
  return url.size() == origin.size() || std::string_view("/?#").find(url[origin.size()]) != std::string_view::npos;
}

struct SchemeHandler {
  App* app;
  AssetServe serve;
  std::shared_ptr<TaskQueue> queue;
};

void finish_asset_request(WebKitURISchemeRequest* request, const AssetResponse& response) {
  GBytes* bytes = g_bytes_new(response.body.data(), response.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* answer =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(response.body.size()));
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response.status), nullptr);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
    if (g_ascii_strcasecmp(name.c_str(), "Content-Type") == 0)
      webkit_uri_scheme_response_set_content_type(answer, value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(answer, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, answer);
  g_object_unref(answer);
}

// Hands a request of the bridge's request channel to the window of its view.
void route_bridge_request(WebKitURISchemeRequest* request);

void on_asset_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* handler = static_cast<SchemeHandler*>(data);
  if (handler->queue->is_closed()) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CLOSED, "the application is closing");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  const char* path = webkit_uri_scheme_request_get_path(request);
  if (method && path && std::string_view(method) == "POST" && std::string_view(path) == kCallPath) {
    route_bridge_request(request);
    return;
  }
  std::string url = webkit_uri_scheme_request_get_uri(request);
  const AppContext* context = &handler->app->context();
  handler->app->runtime().spawn([serve = handler->serve, queue = handler->queue, context, url,
                                 held = ObjectRef(request)] {
    AssetResponse response;
    try {
      response = serve(*context, url);
    } catch (const std::exception& e) {
      log::error(kTarget, "serving {} failed: {}", url, e.what());
      response = AssetResponse{500, {{"Content-Type", "text/plain"}}, std::string("asset serving failed: ") + e.what()};
    }
    post_task(queue, [held, response = std::move(response)] {
      finish_asset_request(held.get<WebKitURISchemeRequest>(), response);
    });
  });
}

// One call of a page that waits for its answer. Answered once, on the GTK
// thread; what comes after the first answer is dropped.
class PendingCall {
 public:
  virtual ~PendingCall() = default;
  // `text` is the JSON text of the value or of the rejection.
  void answer(bool ok, std::string text) {
    if (done_) return;
    done_ = true;
    send(ok, std::move(text));
  }
  bool answered() const { return done_; }

 protected:
  virtual void send(bool ok, std::string text) = 0;

 private:
  bool done_ = false;
};

// The calls of one window that wait for their answers (GTK thread only), so
// that a web process that ends does not leave them open.
class PendingCalls {
 public:
  void add(const std::shared_ptr<PendingCall>& call) {
    std::erase_if(open_, [](const auto& w) {
      auto c = w.lock();
      return !c || c->answered();
    });
    open_.push_back(call);
  }
  void fail_all(const std::string& text) {
    auto open = std::exchange(open_, {});
    for (auto& w : open)
      if (auto c = w.lock()) c->answer(false, text);
  }

 private:
  std::vector<std::weak_ptr<PendingCall>> open_;
};

// A call of the script message channel: the answer is the text of an
// envelope {"ok":…,"value"|"error":…}, which the page parses. Let go of on
// the GTK thread, like ObjectRef.
class MessageCall final : public PendingCall {
 public:
  MessageCall(WebKitScriptMessageReply* reply, JSCContext* context, WebKitWebView* view)
      : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))), view_(view) {}
  // A large answer goes to the page's web-process extension, numbered
  // `number` (the caller's page asked for it).
  void hold_large_answer(guint64 number) { held_ = number; }
  MessageCall(const MessageCall&) = delete;
  MessageCall& operator=(const MessageCall&) = delete;
  ~MessageCall() override {
    if (on_gtk_thread()) {
      release(reply_, context_);
    } else {
      auto* held = new std::pair(reply_, context_);
      g_idle_add(
          [](gpointer p) {
            std::unique_ptr<std::pair<WebKitScriptMessageReply*, JSCContext*>> held(
                static_cast<std::pair<WebKitScriptMessageReply*, JSCContext*>*>(p));
            release(held->first, held->second);
            return G_SOURCE_REMOVE;
          },
          held);
    }
  }

 protected:
  // The answer is made in the script context of the message it answers: the
  // engine converts it for the page within that context's machine, and a
  // value of another machine (a context of our own) corrupts its heap.
  void send(bool ok, std::string text) override {
    if (held_ && text.size() >= kHeldAnswer && view_.get<WebKitWebView>()) {
      send_held(ok, std::move(text));
    } else {
      reply_with(reply_, context_, envelope(ok, text));
    }
  }

 private:
  static std::string envelope(bool ok, std::string_view text) {
    std::string envelope = ok ? R"({"ok":true,"value":)" : R"({"ok":false,"error":)";
    envelope.reserve(envelope.size() + text.size() + 1);
    envelope += text;
    envelope += '}';
    return envelope;
  }

  static void reply_with(WebKitScriptMessageReply* reply, JSCContext* context, const std::string& text) {
    GBytes* bytes = g_bytes_new_static(text.data(), text.size());
    JSCValue* value = jsc_value_new_string_from_bytes(context, bytes);
    g_bytes_unref(bytes);
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
  }

  // What a held answer keeps until the extension says it has it: the reply
  // then names its number; if the extension did not take it (none loaded,
  // the page gone), the reply carries the answer itself.
  struct Held {
    WebKitScriptMessageReply* reply;
    JSCContext* context;
    GBytes* text;
    guint64 number;
    bool ok;
    ~Held() {
      webkit_script_message_reply_unref(reply);
      g_object_unref(context);
      g_bytes_unref(text);
    }
  };

  void send_held(bool ok, std::string text) {
    auto* body = new std::string(std::move(text));
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer p) { delete static_cast<std::string*>(p); }, body);
    auto* held = new Held{webkit_script_message_reply_ref(reply_), JSC_CONTEXT(g_object_ref(context_)),
                          g_bytes_ref(bytes), *held_, ok};
    // The bytes travel in a sealed memory file: the engine's messages copy
    // a large parameter several times over, a descriptor not at all.
    int fd = answer_file(*body);
    if (fd < 0) {
      g_bytes_unref(bytes);
      on_held_failed(held);
      return;
    }
    GUnixFDList* files = g_unix_fd_list_new_from_array(&fd, 1);  // takes the descriptor
    GVariant* parameters = g_variant_new("(tt)", *held_, static_cast<guint64>(body->size()));
    g_bytes_unref(bytes);
    WebKitUserMessage* message = webkit_user_message_new_with_fd_list(kAnswerMessage, parameters, files);
    g_object_unref(files);
    webkit_web_view_send_message_to_page(view_.get<WebKitWebView>(), message, nullptr, on_held, held);
  }

  static void on_held(GObject* view, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Held> held(static_cast<Held*>(data));
    GError* error = nullptr;
    WebKitUserMessage* taken = webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (taken) {
      g_object_unref(taken);
      std::string text = held->ok ? R"({"ok":true,"held":)" : R"({"ok":false,"held":)";
      text += std::to_string(held->number);
      text += '}';
      reply_with(held->reply, held->context, text);
      return;
    }
    g_error_free(error);
    on_held_failed(held.release());
  }

  static void on_held_failed(Held* taken) {
    std::unique_ptr<Held> held(taken);
    gsize size = 0;
    const auto* data_of = static_cast<const char*>(g_bytes_get_data(held->text, &size));
    reply_with(held->reply, held->context, envelope(held->ok, std::string_view(data_of, size)));
  }

  // A memory file holding `text`, sealed against any change; -1 if the
  // system refuses one.
  static int answer_file(const std::string& text) {
    int fd = memfd_create("tarvels-answer", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return -1;
    if (!process::write_all(fd, text) ||
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
      close(fd);
      return -1;
    }
    return fd;
  }

  static void release(WebKitScriptMessageReply* reply, JSCContext* context) {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }

  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
  ObjectRef view_;
  std::optional<guint64> held_;
};

// A call of the request channel: the answer is the response body, the JSON
// text of the value or the rejection as it is, told apart by a header.
class RequestCall final : public PendingCall {
 public:
  explicit RequestCall(WebKitURISchemeRequest* request) : request_(request) {}

 protected:
  void send(bool ok, std::string text) override {
    auto* body = new std::string(std::move(text));
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer p) { delete static_cast<std::string*>(p); }, body);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    g_bytes_unref(bytes);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body->size()));
    g_object_unref(stream);
    webkit_uri_scheme_response_set_status(response, 200, nullptr);
    webkit_uri_scheme_response_set_content_type(response, "application/json");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", "application/json");
    soup_message_headers_append(headers, "Cache-Control", "no-store");
    soup_message_headers_append(headers, kCallOutcomeHeader, ok ? "ok" : "error");
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request_.get<WebKitURISchemeRequest>(), response);
    g_object_unref(response);
  }

 private:
  ObjectRef request_;
};

// The GDK key and modifiers of an accelerator; a zero key when it has none.
std::pair<guint, GdkModifierType> gdk_accelerator(const std::optional<std::string>& text) {
  if (!text) return {0, GdkModifierType(0)};
  auto a = parse_accelerator(*text);
  if (!a) return {0, GdkModifierType(0)};
  guint mods = 0;
  if (a->primary) mods |= GDK_CONTROL_MASK;
  if (a->alt) mods |= GDK_MOD1_MASK;
  if (a->shift) mods |= GDK_SHIFT_MASK;
  guint key = 0;
  if (a->key.size() == 1) {
    key = gdk_keyval_to_lower(gdk_unicode_to_keyval(static_cast<unsigned char>(a->key[0])));
  } else {
    key = gdk_keyval_from_name(a->key.c_str());
    if (key == GDK_KEY_VoidSymbol) key = 0;
  }
  return {key, GdkModifierType(mods)};
}

struct StandardRow {
  const char* label;
  const char* accelerator;
};

StandardRow standard_row(StandardItem item) {
  switch (item) {
    case StandardItem::About: return {"About Tarvels", nullptr};
    case StandardItem::Hide: return {"Hide Tarvels", "CmdOrCtrl+H"};
    case StandardItem::HideOthers: return {"Hide Others", "CmdOrCtrl+Alt+H"};
    case StandardItem::ShowAll: return {"Show All", nullptr};
    case StandardItem::Quit: return {"Quit Tarvels", "CmdOrCtrl+Q"};
    case StandardItem::CloseWindow: return {"Close Window", "CmdOrCtrl+W"};
    case StandardItem::Undo: return {"Undo", "CmdOrCtrl+Z"};
    case StandardItem::Redo: return {"Redo", "CmdOrCtrl+Shift+Z"};
    case StandardItem::Cut: return {"Cut", "CmdOrCtrl+X"};
    case StandardItem::Copy: return {"Copy", "CmdOrCtrl+C"};
    case StandardItem::Paste: return {"Paste", "CmdOrCtrl+V"};
    case StandardItem::SelectAll: return {"Select All", "CmdOrCtrl+A"};
    case StandardItem::Minimize: return {"Minimize", "CmdOrCtrl+M"};
    case StandardItem::Maximize: return {"Zoom", nullptr};
  }
  return {"", nullptr};
}

// What identifies the menu's structure: the entries' objects, in order.
void structure_key(const Submenu& submenu, std::string& key) {
  key += "[";
  for (const auto& e : submenu.entries()) {
    key += std::to_string(static_cast<int>(e.kind)) + ":";
    if (e.item) key += std::to_string(reinterpret_cast<std::uintptr_t>(e.item.get()));
    if (e.kind == MenuEntry::Kind::Standard) key += std::to_string(static_cast<int>(e.standard));
    if (e.submenu) structure_key(*e.submenu, key);
    key += ",";
  }
  key += "]";
}

std::string structure_key(const Menu& menu) {
  std::string key;
  for (const auto& s : menu.submenus) structure_key(*s, key);
  return key;
}

class GtkShellWindow final : public Window, public std::enable_shared_from_this<GtkShellWindow> {
 public:
  GtkShellWindow(App& app, std::shared_ptr<TaskQueue> queue, const WindowConfig& config)
      : Window(config.label), app_(app), queue_(std::move(queue)), config_(config), token_(random_token()),
        record_(config) {}

  ~GtkShellWindow() override {
    if (!window_) return;
    GtkWidget* widget = window_;
    disconnect();
    if (on_gtk_thread()) {
      gtk_widget_destroy(widget);
    } else {
      g_idle_add(
          [](gpointer w) {
            gtk_widget_destroy(GTK_WIDGET(w));
            return G_SOURCE_REMOVE;
          },
          widget);
    }
  }

  // `related`: a view whose web process the page shares, or null.
  void build(WebKitWebContext* context, WebKitWebView* related) {
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* w = GTK_WINDOW(window_);
    gtk_window_set_title(w, config_.title.c_str());
    gtk_window_set_default_size(w, static_cast<int>(config_.width), static_cast<int>(config_.height));
    if (config_.min_width || config_.min_height) {
      GdkGeometry hints{};
      hints.min_width = static_cast<int>(config_.min_width.value_or(0));
      hints.min_height = static_cast<int>(config_.min_height.value_or(0));
      gtk_window_set_geometry_hints(w, nullptr, &hints, GDK_HINT_MIN_SIZE);
    }
    gtk_window_set_resizable(w, config_.resizable);
    gtk_window_set_decorated(w, config_.decorations);
    if (config_.center) gtk_window_set_position(w, GTK_WIN_POS_CENTER);

    content_ = webkit_user_content_manager_new();
    // The transport, then the interface that takes it over, then whatever
    // the context adds: every page meets `window.__TARVELS__` before its own
    // scripts.
    add_user_script(transport_script(label(), token_));
    add_user_script(std::string(bridge_script()));
    for (const auto& script : app_.context().global_scripts) add_user_script(script);
    std::string detailed = std::string("script-message-with-reply-received::") + kHandlerName;
    g_signal_connect(content_, detailed.c_str(), G_CALLBACK(on_script_message), this);
    webkit_user_content_manager_register_script_message_handler_with_reply(content_, kHandlerName, nullptr);

    if (related) {
      // Settings of its own, not the related view's; the context is the
      // related view's (the engine refuses both).
      WebKitSettings* settings = webkit_settings_new();
      view_ = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", content_, "settings", settings,
                                      "related-view", related, nullptr));
      g_object_unref(settings);
    } else {
      view_ = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                      content_, nullptr));
    }
    // The menu bar, when there is one, sits above the page.
    box_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_end(GTK_BOX(box_), view_, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(window_), box_);
    gtk_widget_show(box_);

    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
    g_signal_connect(window_, "notify::is-active", G_CALLBACK(on_active_changed), this);
    g_signal_connect(window_, "configure-event", G_CALLBACK(on_configure), this);
    g_signal_connect(window_, "window-state-event", G_CALLBACK(on_window_state), this);
    g_signal_connect(window_, "show", G_CALLBACK(on_shown), this);
    g_signal_connect(window_, "hide", G_CALLBACK(on_hidden), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(on_key_press), this);
    g_signal_connect(view_, "notify::uri", G_CALLBACK(on_uri_changed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
    // The request channel finds the window of a request by its view.
    g_object_set_data(G_OBJECT(view_), kWindowKey, this);

    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view_), record_.url().c_str());
    gtk_widget_show(view_);
    if (config_.visible) {
      if (config_.focused) {
        gtk_window_present(w);
      } else {
        gtk_widget_show(window_);
      }
    }
  }

  GtkWidget* widget() const { return window_; }
  GtkWidget* menu_bar() const { return menu_bar_; }

  // Shows `menu` as this window's menu bar (main thread); an unchanged
  // structure only takes the items' enabled flags.
  void show_menu(const std::shared_ptr<Menu>& menu) {
    if (!window_) return;
    std::string key = menu ? structure_key(*menu) : std::string();
    if (menu && key == menu_key_ && menu_bar_) {
      for (auto& [widget, item] : menu_items_) gtk_widget_set_sensitive(widget, item->enabled());
      return;
    }
    if (menu_bar_) gtk_widget_destroy(menu_bar_);
    menu_bar_ = nullptr;
    menu_items_.clear();
    if (accel_group_) {
      gtk_window_remove_accel_group(GTK_WINDOW(window_), accel_group_);
      g_object_unref(accel_group_);
      accel_group_ = nullptr;
    }
    menu_key_ = key;
    if (!menu) return;
    accel_group_ = gtk_accel_group_new();
    gtk_window_add_accel_group(GTK_WINDOW(window_), accel_group_);
    menu_bar_ = gtk_menu_bar_new();
    for (const auto& submenu : menu->submenus) {
      // Titles and labels are shown as they are: no mnemonics.
      GtkWidget* top = gtk_menu_item_new_with_label(submenu->title().c_str());
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(top), build_submenu(*submenu));
      gtk_menu_shell_append(GTK_MENU_SHELL(menu_bar_), top);
    }
    gtk_box_pack_start(GTK_BOX(box_), menu_bar_, FALSE, FALSE, 0);
    gtk_widget_show_all(menu_bar_);
  }
  WebKitWebView* web_view() const { return view_ ? WEBKIT_WEB_VIEW(view_) : nullptr; }

  // A call of the request channel; `request` is a POST to kCallPath made by
  // this window's view.
  void bridge_request(WebKitURISchemeRequest* request);

  // ---- Window ----

  bool is_visible() const override { return record_.visible(); }
  bool is_focused() const override { return record_.focused(); }
  bool is_minimized() const override { return record_.minimized(); }
  void show() override {
    on_main([](GtkShellWindow& self) { gtk_widget_show(self.window_); });
  }
  void hide() override {
    on_main([](GtkShellWindow& self) { gtk_widget_hide(self.window_); });
  }
  void set_focus() override {
    on_main([](GtkShellWindow& self) { gtk_window_present(GTK_WINDOW(self.window_)); });
  }
  void unminimize() override {
    on_main([](GtkShellWindow& self) { gtk_window_deiconify(GTK_WINDOW(self.window_)); });
  }
  void set_title(std::string title) override {
    record_.set_title(title);
    on_main([title = std::move(title)](GtkShellWindow& self) {
      gtk_window_set_title(GTK_WINDOW(self.window_), title.c_str());
    });
  }
  std::string title() const override { return record_.title(); }
  void close() override {
    on_main([](GtkShellWindow& self) { self.request_close(); });
  }
  void destroy() override {
    on_main([](GtkShellWindow& self) { gtk_widget_destroy(self.window_); });
  }
  Geometry geometry() const override { return record_.geometry(); }
  void set_geometry(const Geometry& g) override {
    on_main([g](GtkShellWindow& self) {
      GtkWindow* w = GTK_WINDOW(self.window_);
      if (g.fullscreen) {
        gtk_window_fullscreen(w);
      } else {
        gtk_window_unfullscreen(w);
      }
      if (g.maximized) {
        gtk_window_maximize(w);
      } else {
        gtk_window_unmaximize(w);
      }
      gtk_window_move(w, g.x, g.y);
      // The size hints bound this from below.
      if (g.width > 0 && g.height > 0) gtk_window_resize(w, g.width, g.height);
    });
  }
  void center() override {
    on_main([](GtkShellWindow& self) {
      GtkWindow* w = GTK_WINDOW(self.window_);
      GdkDisplay* display = gtk_widget_get_display(self.window_);
      GdkWindow* native = gtk_widget_get_window(self.window_);
      GdkMonitor* monitor = native ? gdk_display_get_monitor_at_window(display, native)
                                   : gdk_display_get_primary_monitor(display);
      if (!monitor) monitor = gdk_display_get_monitor(display, 0);
      if (!monitor) return;
      GdkRectangle area;
      gdk_monitor_get_workarea(monitor, &area);
      int width = 0, height = 0;
      gtk_window_get_size(w, &width, &height);
      gtk_window_move(w, area.x + (area.width - width) / 2, area.y + (area.height - height) / 2);
    });
  }
  void eval(std::string script) override {
    on_main([script = std::move(script)](GtkShellWindow& self) {
      webkit_web_view_evaluate_javascript(self.web_view(), script.c_str(), static_cast<gssize>(script.size()),
                                          nullptr, nullptr, nullptr, nullptr, nullptr);
    });
  }
  Status set_zoom(double factor) override {
    if (auto kept = record_.set_zoom(factor); !kept) return kept;
    on_main([factor](GtkShellWindow& self) { webkit_web_view_set_zoom_level(self.web_view(), factor); });
    return {};
  }
  double zoom() const override { return record_.zoom(); }
  std::string url() const override { return record_.url(); }
  void navigate(std::string url) override {
    on_main([url = app_page_url(url)](GtkShellWindow& self) {
      webkit_web_view_load_uri(self.web_view(), url.c_str());
    });
  }

 private:
  // Runs `task` on the GTK thread while the widgets exist.
  template <class F>
  void on_main(F task) {
    app_.run_on_main_thread([weak = weak_from_this(), task = std::move(task)]() mutable {
      auto self = weak.lock();
      if (self && self->window_) task(*self);
    });
  }

  GtkWidget* build_submenu(const Submenu& submenu) {
    GtkWidget* menu = gtk_menu_new();
    gtk_menu_set_accel_group(GTK_MENU(menu), accel_group_);
    for (const auto& e : submenu.entries()) {
      GtkWidget* entry = nullptr;
      switch (e.kind) {
        case MenuEntry::Kind::Separator: entry = gtk_separator_menu_item_new(); break;
        case MenuEntry::Kind::Submenu:
          entry = gtk_menu_item_new_with_label(e.submenu->title().c_str());
          gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry), build_submenu(*e.submenu));
          break;
        case MenuEntry::Kind::Item: {
          entry = gtk_menu_item_new_with_label(e.item->label().c_str());
          add_accelerator(entry, e.item->accelerator());
          gtk_widget_set_sensitive(entry, e.item->enabled());
          g_object_set_data_full(G_OBJECT(entry), "tarvels-menu-id", g_strdup(e.item->id().c_str()), g_free);
          g_signal_connect(entry, "activate", G_CALLBACK(on_menu_item), this);
          menu_items_.emplace_back(entry, e.item);
          break;
        }
        case MenuEntry::Kind::Standard: {
          auto row = standard_row(e.standard);
          entry = gtk_menu_item_new_with_label(row.label);
          if (row.accelerator) add_accelerator(entry, std::string(row.accelerator));
          g_object_set_data(G_OBJECT(entry), "tarvels-standard", GINT_TO_POINTER(static_cast<int>(e.standard) + 1));
          g_signal_connect(entry, "activate", G_CALLBACK(on_standard_item), this);
          break;
        }
      }
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
    }
    return menu;
  }

  void add_accelerator(GtkWidget* entry, const std::optional<std::string>& accelerator) {
    auto [key, mods] = gdk_accelerator(accelerator);
    if (key != 0) gtk_widget_add_accelerator(entry, "activate", accel_group_, key, mods, GTK_ACCEL_VISIBLE);
  }

  static void on_menu_item(GtkMenuItem* entry, gpointer self) {
    const char* id = static_cast<const char*>(g_object_get_data(G_OBJECT(entry), "tarvels-menu-id"));
    if (id) static_cast<GtkShellWindow*>(self)->app_.dispatch_menu_event(id);
  }

  static void on_standard_item(GtkMenuItem* entry, gpointer data) {
    auto* self = static_cast<GtkShellWindow*>(data);
    int code = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(entry), "tarvels-standard")) - 1;
    if (code >= 0) self->perform(static_cast<StandardItem>(code));
  }

  void perform(StandardItem item) {
    GtkWindow* w = GTK_WINDOW(window_);
    auto editing = [this](const char* command) {
      if (auto* view = web_view()) webkit_web_view_execute_editing_command(view, command);
    };
    switch (item) {
      case StandardItem::About:
        gtk_show_about_dialog(w, "program-name", "Tarvels", "version", TARVELS_VERSION, nullptr);
        break;
      case StandardItem::Hide:
        for (auto& other : app_.windows()) static_cast<GtkShellWindow&>(*other).iconify();
        break;
      case StandardItem::HideOthers:
        for (auto& other : app_.windows())
          if (other.get() != this) static_cast<GtkShellWindow&>(*other).iconify();
        break;
      case StandardItem::ShowAll:
        for (auto& other : app_.windows())
          if (other->is_visible()) other->unminimize();
        break;
      case StandardItem::Quit: app_.request_exit(0); break;
      case StandardItem::CloseWindow: request_close(); break;
      case StandardItem::Undo: editing(WEBKIT_EDITING_COMMAND_UNDO); break;
      case StandardItem::Redo: editing(WEBKIT_EDITING_COMMAND_REDO); break;
      case StandardItem::Cut: editing(WEBKIT_EDITING_COMMAND_CUT); break;
      case StandardItem::Copy: editing(WEBKIT_EDITING_COMMAND_COPY); break;
      case StandardItem::Paste: editing(WEBKIT_EDITING_COMMAND_PASTE); break;
      case StandardItem::SelectAll: editing(WEBKIT_EDITING_COMMAND_SELECT_ALL); break;
      case StandardItem::Minimize: gtk_window_iconify(w); break;
      case StandardItem::Maximize:
        if (gtk_window_is_maximized(w)) {
          gtk_window_unmaximize(w);
        } else {
          gtk_window_maximize(w);
        }
        break;
    }
  }

  void iconify() {
    if (window_ && gtk_widget_get_visible(window_)) gtk_window_iconify(GTK_WINDOW(window_));
  }

  void add_user_script(const std::string& source) {
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_, script);
    webkit_user_script_unref(script);
  }

  void disconnect() {
    if (view_) {
      g_signal_handlers_disconnect_by_data(view_, this);
      g_object_set_data(G_OBJECT(view_), kWindowKey, nullptr);
    }
    if (window_) g_signal_handlers_disconnect_by_data(window_, this);
    if (content_) {
      g_signal_handlers_disconnect_by_data(content_, this);
      g_object_unref(content_);
      content_ = nullptr;
    }
  }

  void request_close() {
    app_.dispatch_window_event(label(), WindowEvent{WindowEventKind::CloseRequested});
    if (window_) gtk_widget_destroy(window_);
  }

  void destroyed() {
    // The App drops its handle while it hears of the destruction.
    auto keep = weak_from_this().lock();
    disconnect();
    window_ = nullptr;
    view_ = nullptr;
    box_ = nullptr;
    menu_bar_ = nullptr;
    menu_items_.clear();
    if (accel_group_) {
      g_object_unref(accel_group_);
      accel_group_ = nullptr;
    }
    record_.set_gone();
    app_.dispatch_window_event(label(), WindowEvent{WindowEventKind::Destroyed});
  }

  void bridge_message(JSCValue* value, WebKitScriptMessageReply* reply) {
    auto call = std::make_shared<MessageCall>(reply, jsc_value_get_context(value), web_view());
    calls_.add(call);
    if (!jsc_value_is_string(value)) return refuse(*call, kNotOurMessage);
    char* raw = jsc_value_to_string(value);
    std::string text = raw ? raw : "";
    g_free(raw);
    auto message = json::parse(text);
    text = std::string();
    if (!message || !message->is_object()) return refuse(*call, kNotOurMessage);
    auto token = message->find("token");
    if (token == message->end() || !token->is_string() || token->get_ref<const std::string&>() != token_)
      return refuse_frame(*call);
    auto cmd = message->find("cmd");
    if (cmd == message->end() || !cmd->is_string()) return refuse(*call, kNotOurMessage);
    auto sender = message->find("url");
    if (sender == message->end() || !sender->is_string()) return refuse(*call, kNotOurMessage);
    if (auto held = message->find("held"); held != message->end() && held->is_boolean() && held->get<bool>())
      call->hold_large_answer(++held_answers_);
    auto args = message->find("args");
    Json taken = args == message->end() ? Json(nullptr) : std::move(*args);
    take_call(call, cmd->get<std::string>(), sender->get<std::string>(), std::move(taken));
  }

  void bridge_request_now(WebKitURISchemeRequest* request) {
    auto call = std::make_shared<RequestCall>(request);
    calls_.add(call);
    SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
    auto header = [&](const char* name) -> std::optional<std::string> {
      const char* v = headers ? soup_message_headers_get_one(headers, name) : nullptr;
      if (!v) return std::nullopt;
      return std::string(v);
    };
    auto key = header(kCallKeyHeader);
    if (!key || *key != token_) return refuse_frame(*call);
    auto cmd = header(kCallCommandHeader);
    auto sender = header(kCallDocumentHeader);
    if (!cmd || !sender) return refuse(*call, kNotOurMessage);
    std::string command = uri_unescape(*cmd), document = uri_unescape(*sender);
    // The engine names the requesting document's origin; a document of
    // another origin is remote whatever it claims.
    if (auto from = header("Origin"); from && *from != kAssetOrigin && *from != "null") document = *from + "/";
    std::string body;
    if (GInputStream* stream = webkit_uri_scheme_request_get_http_body(request)) {
      char chunk[1 << 16];
      for (;;) {
        gssize n = g_input_stream_read(stream, chunk, sizeof chunk, nullptr, nullptr);
        if (n <= 0) break;
        body.append(chunk, static_cast<std::size_t>(n));
      }
      g_object_unref(stream);
    }
    Json args(nullptr);
    if (!body.empty()) {
      auto parsed = json::parse(body);
      if (!parsed) return refuse(*call, kNotOurMessage);
      args = std::move(parsed).value();
    }
    take_call(call, std::move(command), std::move(document), std::move(args));
  }

  // The window's web process ended: said in the log, the calls it left open
  // answered with an error (their page is gone; a late answer would reach
  // the page that replaces it), and the page loaded again.
  void web_process_ended(WebKitWebProcessTerminationReason reason) {
    const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED                 ? "it crashed"
                      : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "it exceeded its memory limit"
                                                                           : "it was terminated";
    log::error(kTarget, "the web process of window `{}` ended ({}); reloading its page", label(), why);
    calls_.fail_all(json::dump(Json("the window's web process ended before the command answered")));
    if (auto* view = web_view()) webkit_web_view_reload(view);
  }
  void refuse(PendingCall& call, const char* text) { call.answer(false, json::dump(Json(text))); }

  void refuse_frame(PendingCall& call) {
    log::warn(kTarget, "refused a bridge message to `{}` that did not come from its top frame", label());
    refuse(call, kNotTopFrame);
  }

  // The checks and the hand-over shared by both channels, once the key has
  // been checked: the arguments are an object (or nothing), the origin is
  // the view's address while the sending document is one of the
  // application's pages, and the answer is written as JSON text on the
  // thread that answers, then handed to the GTK thread.
  void take_call(const std::shared_ptr<PendingCall>& call, std::string command, std::string document, Json args) {
    if (!args.is_object() && !args.is_null()) {
      call->answer(false, json::dump(Json("the arguments of command " + command + " must be an object")));
      return;
    }
    Invoke invoke;
    invoke.command = std::move(command);
    invoke.args = std::make_shared<Json>(args.is_object() ? std::move(args) : Json::object());
    invoke.window_label = label();
    invoke.webview_label = label();
    const char* uri = webkit_web_view_get_uri(web_view());
    // The view's address, unless the sending document was not one of the
    // application's pages: then the view has begun to show another page.
    invoke.origin = is_asset_page(document) ? (uri ? uri : "") : document;
    invoke.resolver = Resolver([queue = queue_, call](bool ok, const Json& v) {
      std::string text = json::dump(v);
      if (on_gtk_thread()) {
        call->answer(ok, std::move(text));
      } else {
        post_task(queue, [call, ok, text = std::move(text)]() mutable { call->answer(ok, std::move(text)); });
      }
    });
    app_.handle_invoke(std::move(invoke));
  }

  void update_focus(bool focused) {
    if (!record_.set_focused(focused)) return;
    app_.dispatch_window_event(label(),
                               WindowEvent{focused ? WindowEventKind::Focused : WindowEventKind::Unfocused});
  }

  void update_geometry() {
    int x = 0, y = 0, width = 0, height = 0;
    gtk_window_get_position(GTK_WINDOW(window_), &x, &y);
    gtk_window_get_size(GTK_WINDOW(window_), &width, &height);
    auto [moved, resized] = record_.edit_geometry([&](Geometry& g) {
      std::pair changed{g.x != x || g.y != y, g.width != width || g.height != height};
      g.x = x;
      g.y = y;
      g.width = width;
      g.height = height;
      return changed;
    });
    if (moved) app_.dispatch_window_event(label(), WindowEvent{WindowEventKind::Moved});
    if (resized) app_.dispatch_window_event(label(), WindowEvent{WindowEventKind::Resized});
  }

  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<GtkShellWindow*>(self)->request_close();
    return TRUE;
  }
  static void on_destroy(GtkWidget*, gpointer self) { static_cast<GtkShellWindow*>(self)->destroyed(); }
  static void on_active_changed(GObject*, GParamSpec*, gpointer self) {
    auto* w = static_cast<GtkShellWindow*>(self);
    w->update_focus(gtk_window_is_active(GTK_WINDOW(w->window_)));
  }
  static gboolean on_configure(GtkWidget*, GdkEvent*, gpointer self) {
    static_cast<GtkShellWindow*>(self)->update_geometry();
    return FALSE;
  }
  static gboolean on_window_state(GtkWidget*, GdkEventWindowState* event, gpointer self) {
    auto* w = static_cast<GtkShellWindow*>(self);
    w->record_.edit_geometry([&](Geometry& g) {
      g.maximized = event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
      g.fullscreen = event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN;
    });
    w->record_.set_minimized(event->new_window_state & GDK_WINDOW_STATE_ICONIFIED);
    return FALSE;
  }
  // GTK runs a window's accelerators before the focused widget sees a key,
  // so a menu shortcut would win over the page's own use of it (a format
  // key in a text field). The page goes first instead, as on the Apple
  // platform: the view answers a new key at once and hands it to the page;
  // a key the page leaves unhandled comes back here through the view, which
  // then declines it, and only then do the accelerators run. Every key of a
  // focused view ends here: the window's default handling would hand the
  // same key to the page a second time.
  static gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer) {
    GtkWindow* window = GTK_WINDOW(widget);
    GtkWidget* focus = gtk_window_get_focus(window);
    if (!focus || !WEBKIT_IS_WEB_VIEW(focus)) return FALSE;
    if (!gtk_window_propagate_key_event(window, event)) gtk_window_activate_key(window, event);
    return TRUE;
  }
  static void on_shown(GtkWidget*, gpointer self) { static_cast<GtkShellWindow*>(self)->record_.set_visible(true); }
  static void on_hidden(GtkWidget*, gpointer self) { static_cast<GtkShellWindow*>(self)->record_.set_visible(false); }
  static void on_uri_changed(GObject*, GParamSpec*, gpointer self) {
    auto* w = static_cast<GtkShellWindow*>(self);
    const char* uri = webkit_web_view_get_uri(w->web_view());
    w->record_.set_url(uri ? uri : "");
  }
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
    static_cast<GtkShellWindow*>(self)->web_process_ended(reason);
  }
  static gboolean on_script_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                    gpointer self) {
    static_cast<GtkShellWindow*>(self)->bridge_message(value, reply);
    return TRUE;
  }

  App& app_;
  std::shared_ptr<TaskQueue> queue_;
  WindowConfig config_;
  const std::string token_;
  GtkWidget* window_ = nullptr;
  GtkWidget* view_ = nullptr;
  GtkWidget* box_ = nullptr;
  GtkWidget* menu_bar_ = nullptr;
  GtkAccelGroup* accel_group_ = nullptr;
  std::string menu_key_;
  std::vector<std::pair<GtkWidget*, std::shared_ptr<MenuItem>>> menu_items_;
  WebKitUserContentManager* content_ = nullptr;
  PendingCalls calls_;
  // Numbers of answers held by the page's web-process extension.
  guint64 held_answers_ = 0;

  WindowRecord record_;
};

void GtkShellWindow::bridge_request(WebKitURISchemeRequest* request) { bridge_request_now(request); }

void route_bridge_request(WebKitURISchemeRequest* request) {
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  auto* window = view ? static_cast<GtkShellWindow*>(g_object_get_data(G_OBJECT(view), kWindowKey)) : nullptr;
  if (!window) {
    RequestCall call(request);
    call.answer(false, json::dump(Json(kNotOurMessage)));
    return;
  }
  window->bridge_request(request);
}

// One open dialog's answer: given once, by the person's response or, when
// the dialog goes without one (its window closed), as a cancel.
struct PendingDialog {
  std::function<void(OpenDialogAnswer)> done;
  bool answered = false;

  void answer(OpenDialogAnswer a) {
    if (answered) return;
    answered = true;
    done(std::move(a));
  }
};

void on_dialog_response(GtkDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<PendingDialog*>(data);
  std::optional<std::vector<std::string>> paths;
  if (response == GTK_RESPONSE_ACCEPT) {
    paths.emplace();
    GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    for (GSList* n = names; n; n = n->next) {
      paths->push_back(static_cast<const char*>(n->data));
      g_free(n->data);
    }
    g_slist_free(names);
    if (paths->empty()) paths.reset();
  }
  pending->answer(OpenDialogAnswer(std::move(paths)));
  // Frees `pending` through the destroy handler.
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

void on_dialog_destroyed(GtkWidget*, gpointer data) {
  std::unique_ptr<PendingDialog> pending(static_cast<PendingDialog*>(data));
  pending->answer(OpenDialogAnswer(std::optional<std::vector<std::string>>{}));
}

gboolean on_exit_signal(gpointer app) {
  static_cast<App*>(app)->request_exit(0);
  return G_SOURCE_CONTINUE;
}

class GtkBackend final : public Backend {
 public:
  explicit GtkBackend(GtkBackendOptions options)
      : options_(std::move(options)), queue_(std::make_shared<TaskQueue>()), main_thread_(std::this_thread::get_id()) {}

  ~GtkBackend() override {
    std::deque<std::function<void()>> dropped;
    {
      std::lock_guard l(queue_->mutex);
      queue_->closed = true;
      dropped.swap(queue_->tasks);
    }
    dropped.clear();
    if (context_) g_object_unref(context_);
  }

  std::string_view name() const override { return "gtk"; }

  Result<std::shared_ptr<Window>> create_window(App& app, const WindowConfig& config) override {
    if (config.label.empty()) return err("a window needs a label");
    if (!gtk_ready_) return err("the window system is not open");
    auto context = web_context(app);
    if (!context) return err(std::move(context).error());
    WebKitWebView* related = nullptr;
    if (config.share_process_with)
      if (auto other = app.get_window(*config.share_process_with))
        related = static_cast<GtkShellWindow&>(*other).web_view();
    auto window = std::make_shared<GtkShellWindow>(app, queue_, config);
    window->build(*context, related);
    if (menu_) window->show_menu(menu_);
    return std::shared_ptr<Window>(std::move(window));
  }

  int run(App& app, std::function<void()> ready) override {
    main_thread_.store(std::this_thread::get_id());
    GTK_THREAD.store(std::this_thread::get_id());
    if (!open_display()) {
      std::fprintf(stderr, "cannot open the display; set DISPLAY to an X display\n");
      std::fflush(stderr);
      return 1;
    }
    {
      std::lock_guard l(quit_mutex_);
      loop_ = g_main_loop_new(nullptr, FALSE);
    }
    // Signals end the application the way a quit does, so windows are saved
    // and closed normally.
    guint term = g_unix_signal_add(SIGTERM, on_exit_signal, &app);
    guint intr = g_unix_signal_add(SIGINT, on_exit_signal, &app);
    ready();
    bool quit_early;
    {
      std::lock_guard l(quit_mutex_);
      quit_early = quitting_;
    }
    if (!quit_early) g_main_loop_run(loop_);
    g_source_remove(term);
    g_source_remove(intr);
    std::lock_guard l(quit_mutex_);
    g_main_loop_unref(loop_);
    loop_ = nullptr;
    return exit_code_;
  }

  void post(std::function<void()> task) override { post_task(queue_, std::move(task)); }

  bool on_main_thread() const override { return std::this_thread::get_id() == main_thread_.load(); }

  void quit(int exit_code) override {
    std::lock_guard l(quit_mutex_);
    if (!quitting_) exit_code_ = exit_code;
    quitting_ = true;
    if (loop_) g_main_loop_quit(loop_);
  }

  void deliver_event(Window& window, const std::string& event, const Json& payload) override {
    window.eval(event_delivery_script(event, payload));
  }

  Status set_menu(App& app, const std::shared_ptr<Menu>& menu) override {
    menu_ = menu;
    for (auto& w : app.windows()) static_cast<GtkShellWindow&>(*w).show_menu(menu_);
    return {};
  }

  void menu_changed(App& app) override {
    for (auto& w : app.windows()) static_cast<GtkShellWindow&>(*w).show_menu(menu_);
  }

  Result<std::string> read_clipboard_text() override {
    if (!gtk_ready_) return err("the window system is not open");
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (!text) return err("The clipboard contents were not available in the requested format or the clipboard is empty.");
    std::string out = text;
    g_free(text);
    return out;
  }

  std::optional<double> system_idle_seconds() override { return platform::x11_idle_seconds(); }

  void open_dialog(Window& parent, const OpenDialogRequest& request,
                   std::function<void(OpenDialogAnswer)> done) override {
    if (!gtk_ready_) return done(err("the window system is not open"));
    GtkWidget* top = static_cast<GtkShellWindow&>(parent).widget();
    if (!top) return done(err("window `" + parent.label() + "` not found"));
    GtkFileChooserAction action =
        request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkWidget* dialog = gtk_file_chooser_dialog_new(request.title.c_str(), GTK_WINDOW(top), action, "_Cancel",
                                                    GTK_RESPONSE_CANCEL, request.directory ? "_Select" : "_Open",
                                                    GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    // Pages take paths on this computer only.
    gtk_file_chooser_set_local_only(chooser, TRUE);
    gtk_file_chooser_set_select_multiple(chooser, request.multiple);
    // A folder for something new is often made on the spot.
    if (request.directory) gtk_file_chooser_set_create_folders(chooser, TRUE);
    std::error_code ec;
    if (request.default_path && !std::filesystem::is_directory(*request.default_path, ec)) {
      gtk_file_chooser_set_filename(chooser, request.default_path->c_str());
    } else {
      // Without a folder to start in, the chooser would open on its recent
      // files, where no folder can be picked.
      gtk_file_chooser_set_current_folder(chooser,
                                          request.default_path ? request.default_path->c_str() : g_get_home_dir());
    }
    auto* pending = new PendingDialog{std::move(done)};
    g_signal_connect(dialog, "response", G_CALLBACK(on_dialog_response), pending);
    g_signal_connect(dialog, "destroy", G_CALLBACK(on_dialog_destroyed), pending);
    gtk_window_present(GTK_WINDOW(dialog));
  }

 private:
  bool open_display() {
    static bool opened = [] {
      // The launcher matches windows to the desktop entry by this name (the
      // X class and the Wayland application id, the entry's
      // StartupWMClass), so it may not depend on how the program was started.
      g_set_prgname("tarvels-desktop");
      if (!gtk_init_check(nullptr, nullptr)) return false;
      use_application_icon();
      return true;
    }();
    gtk_ready_ = opened;
    return opened;
  }

  // Every window shows the entry's icon. An installed application finds it
  // in the desktop's icon theme; a bundle that was only built carries its
  // own copy, found after every installed one.
  static void use_application_icon() {
    std::error_code ec;
    auto icons = (fs::executable_dir() / ".." / "Resources" / "icons").lexically_normal();
    if (std::filesystem::is_directory(icons, ec)) {
      gtk_icon_theme_append_search_path(gtk_icon_theme_get_default(), icons.c_str());
    }
    gtk_window_set_default_icon_name(kApplicationIcon);
  }

  Result<WebKitWebContext*> web_context(App& app) {
    if (context_) return context_;
    // Cookies, local storage and caches of the pages stay across runs, in
    // private folders under the data folder.
    auto base = app.paths().data / "webview";
    for (const auto& dir : {app.paths().data, base, base / "data", base / "cache"}) {
      if (auto st = fs::ensure_private_dir(dir); !st) return err("the web view's data folder: " + st.error());
    }
    WebKitWebsiteDataManager* data =
        webkit_website_data_manager_new("base-data-directory", (base / "data").c_str(), "base-cache-directory",
                                        (base / "cache").c_str(), nullptr);
    context_ = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
    // Before the first web process starts, which loads it.
    std::filesystem::path extensions = options_.web_extensions;
    if (extensions.empty()) extensions = fs::executable_dir() / ".." / "Frameworks" / "web-extensions";
    std::error_code ec;
    if (std::filesystem::is_directory(extensions, ec)) {
      webkit_web_context_set_web_extensions_directory(context_, extensions.lexically_normal().c_str());
    } else {
      log::warn(kTarget, "no web-process extension at {}; large answers take the plain reply", extensions.string());
    }

    AssetServe serve = options_.serve;
    if (!serve) {
      serve = [](const AppContext&, std::string_view) {
        return AssetResponse{500, {{"Content-Type", "text/plain"}}, "asset serving is not set up"};
      };
    }
    webkit_web_context_register_uri_scheme(
        context_, kAssetScheme, on_asset_request, new SchemeHandler{&app, std::move(serve), queue_},
        [](gpointer p) { delete static_cast<SchemeHandler*>(p); });
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
    webkit_security_manager_register_uri_scheme_as_secure(security, kAssetScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAssetScheme);
    return context_;
  }

  GtkBackendOptions options_;
  std::shared_ptr<TaskQueue> queue_;
  std::atomic<std::thread::id> main_thread_;
  bool gtk_ready_ = false;
  WebKitWebContext* context_ = nullptr;
  std::shared_ptr<Menu> menu_;

  std::mutex quit_mutex_;
  GMainLoop* loop_ = nullptr;
  bool quitting_ = false;
  int exit_code_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_gtk_backend(GtkBackendOptions options) {
  return std::make_unique<GtkBackend>(std::move(options));
}

GtkWidget* native_window(Window& window) { return static_cast<GtkShellWindow&>(window).widget(); }

GtkWidget* native_menu_bar(Window& window) { return static_cast<GtkShellWindow&>(window).menu_bar(); }

GtkWidget* native_web_view(Window& window) {
  auto* view = static_cast<GtkShellWindow&>(window).web_view();
  return view ? GTK_WIDGET(view) : nullptr;
}

void evaluate_json(Window& window, std::string script, std::function<void(Result<std::string>)> done) {
  WebKitWebView* view = static_cast<GtkShellWindow&>(window).web_view();
  if (!view) {
    done(err("the window is destroyed"));
    return;
  }
  using Done = std::function<void(Result<std::string>)>;
  webkit_web_view_evaluate_javascript(
      view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Done> done(static_cast<Done*>(data));
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (!value) {
          std::string message = error ? error->message : "evaluation failed";
          if (error) g_error_free(error);
          (*done)(err(std::move(message)));
          return;
        }
        char* text = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_json(value, 0);
        std::string json_text = text ? text : "null";
        g_free(text);
        g_object_unref(value);
        (*done)(std::move(json_text));
      },
      new Done(std::move(done)));
}

}  // namespace tarvels::shell::gtk
