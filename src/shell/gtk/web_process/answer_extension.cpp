// Loaded by the engine into every web process of the application. It hands
// large bridge answers to the page that asked for them: the application
// writes the answer's bytes into a sealed memory file and sends its
// descriptor to the page as a user message; this keeps the file, and the
// bridge's own script in the top frame takes it by number as a byte array
// of the page's heap, which it decodes and parses itself. On the plain reply
// the same answer is made into a script value in the application's process,
// serialised, moved and rebuilt here, which costs the engine several times
// the bytes.
//
// What it trusts: user messages reach a page only from the application's
// process, for that page. What it offers page content: one function, in the
// top frame's main world only, which the bridge's script takes and removes
// before any of the page's own scripts run; it accepts a number and gives
// back an answer held for this page, or undefined.
#include <fcntl.h>
#include <gio/gunixfdlist.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <webkit2/webkit-web-extension.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <utility>

namespace {

// Both names are shared with the application's side of the bridge.
constexpr const char* kAnswerMessage = "tarvels-answer";
constexpr const char* kTakeProperty = "__TARVELS_ANSWERS__";
// Answers a page has not taken are dropped beyond this many (oldest first):
// a page that goes away mid-call cannot make this grow.
constexpr std::size_t kMaxHeld = 16;

class HeldAnswers {
 public:
  HeldAnswers() = default;
  HeldAnswers(const HeldAnswers&) = delete;
  HeldAnswers& operator=(const HeldAnswers&) = delete;
  ~HeldAnswers() { clear(); }

  void put(guint64 id, GBytes* bytes) {
    for (auto& [held, b] : answers_)
      if (held == id) {
        g_bytes_unref(b);
        b = bytes;
        return;
      }
    answers_.emplace_back(id, bytes);
    while (answers_.size() > kMaxHeld) {
      g_bytes_unref(answers_.front().second);
      answers_.pop_front();
    }
  }
  GBytes* take(guint64 id) {
    for (auto it = answers_.begin(); it != answers_.end(); ++it)
      if (it->first == id) {
        GBytes* bytes = it->second;
        answers_.erase(it);
        return bytes;
      }
    return nullptr;
  }
  void clear() {
    for (auto& [id, bytes] : answers_) g_bytes_unref(bytes);
    answers_.clear();
  }

 private:
  std::deque<std::pair<guint64, GBytes*>> answers_;
};

// By page id; the web process's main thread only.
std::unordered_map<guint64, HeldAnswers>& held() {
  static auto* pages = new std::unordered_map<guint64, HeldAnswers>();
  return *pages;
}

JSCValue* take_answer(JSCValue* number, gpointer data) {
  guint64 page = *static_cast<guint64*>(data);
  JSCContext* context = jsc_context_get_current();
  if (!number || !jsc_value_is_number(number)) return jsc_value_new_undefined(context);
  double d = jsc_value_to_double(number);
  if (!(d >= 0 && d <= 9007199254740991.0) || std::floor(d) != d) return jsc_value_new_undefined(context);
  auto pages = held().find(page);
  GBytes* bytes = pages == held().end() ? nullptr : pages->second.take(static_cast<guint64>(d));
  if (!bytes) return jsc_value_new_undefined(context);
  gsize size = 0;
  gconstpointer data_of = g_bytes_get_data(bytes, &size);
  // Memory of the engine's own heap: it refuses buffers over outside memory.
  JSCValue* text = jsc_value_new_typed_array(context, JSC_TYPED_ARRAY_UINT8, size);
  if (size > 0) memcpy(jsc_value_typed_array_get_data(text, nullptr), data_of, size);
  g_bytes_unref(bytes);
  return text;
}

// The answer's bytes from the memory file the application sent, mapped as
// they are; only a file of exactly `size` bytes that nobody can change any
// more is taken.
GBytes* map_answer(GUnixFDList* files, guint64 size) {
  int fd = g_unix_fd_list_get(files, 0, nullptr);
  if (fd < 0) return nullptr;
  constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
  struct stat st {};
  void* mapped = MAP_FAILED;
  if ((fcntl(fd, F_GET_SEALS) & kSeals) == kSeals && fstat(fd, &st) == 0 && size > 0 &&
      static_cast<guint64>(st.st_size) == size)
    mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  close(fd);
  if (mapped == MAP_FAILED) return nullptr;
  struct Mapping {
    void* at;
    std::size_t size;
  };
  auto* mapping = new Mapping{mapped, static_cast<std::size_t>(size)};
  return g_bytes_new_with_free_func(mapped, mapping->size,
                                    [](gpointer p) {
                                      auto* m = static_cast<Mapping*>(p);
                                      munmap(m->at, m->size);
                                      delete m;
                                    },
                                    mapping);
}

void on_window_object_cleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer) {
  if (!webkit_frame_is_main_frame(frame)) return;
  guint64 id = webkit_web_page_get_id(page);
  // A new document: what the old one did not take is not the new one's.
  held()[id].clear();
  JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
  JSCValue* take = jsc_value_new_function(context, nullptr, G_CALLBACK(take_answer), new guint64(id),
                                          [](gpointer p) { delete static_cast<guint64*>(p); }, JSC_TYPE_VALUE, 1,
                                          JSC_TYPE_VALUE);
  JSCValue* global = jsc_context_get_global_object(context);
  jsc_value_object_define_property_data(global, kTakeProperty, JSC_VALUE_PROPERTY_CONFIGURABLE, take);
  g_object_unref(global);
  g_object_unref(take);
  g_object_unref(context);
}

gboolean on_user_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
  if (g_strcmp0(webkit_user_message_get_name(message), kAnswerMessage) != 0) return FALSE;
  GVariant* parameters = webkit_user_message_get_parameters(message);
  // Anything else is left unhandled, which the application hears as an
  // error and answers on the plain reply.
  if (!parameters || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(tt)"))) return FALSE;
  GUnixFDList* files = webkit_user_message_get_fd_list(message);
  if (!files || g_unix_fd_list_get_length(files) != 1) return FALSE;
  guint64 id = 0, size = 0;
  g_variant_get(parameters, "(tt)", &id, &size);
  GBytes* text = map_answer(files, size);
  if (!text) return FALSE;
  held()[webkit_web_page_get_id(page)].put(id, text);
  webkit_user_message_send_reply(message, webkit_user_message_new(kAnswerMessage, nullptr));
  return TRUE;
}

void on_page_gone(gpointer id, GObject*) {
  held().erase(*static_cast<guint64*>(id));
  delete static_cast<guint64*>(id);
}

void on_page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  g_signal_connect(page, "user-message-received", G_CALLBACK(on_user_message), nullptr);
  g_object_weak_ref(G_OBJECT(page), on_page_gone, new guint64(webkit_web_page_get_id(page)));
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
  g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(on_window_object_cleared),
                   nullptr);
}
