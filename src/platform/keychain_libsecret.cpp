// The keychain on the Secret Service (gnome-keyring, KWallet's bridge, ...)
// through libsecret. Items carry the attributes "service" and "account", so
// `secret-tool lookup service <service> account <account>` finds them.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <libsecret/secret.h>

#include "platform/keychain.h"

namespace tarvels::platform {
namespace {

// The schema is a function-local static, so the returned pointer stays valid for the whole run.
const SecretSchema* schema() {
  // Matched by attributes only, like generic passwords, so items stored by
  // other tools under the same service and account are the same items.
  static const SecretSchema s = {"app.tarvels.GenericPassword",
                                 SECRET_SCHEMA_DONT_MATCH_NAME,
                                 {
                                     {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                     {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                 },
                                 0,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr};
  return &s;
}

// Cancels the call it guards once the limit has passed: an unlock prompt
// that nobody answers must not hold the calling thread forever.
class CallLimit {
 public:
  // The watcher thread starts at once, so the time runs from construction. Create the object just
  // before the call it guards and keep it alive until the error has been read, because from_gerror
  // asks it whether the limit fired.
  explicit CallLimit(std::chrono::milliseconds limit) : cancellable_(g_cancellable_new()) {
    watcher_ = std::thread([this, limit] {
      std::unique_lock l(mutex_);
      // The predicate covers spurious wake-ups and a call that finished before the wait began;
      // false means the time ran out with done_ still unset.
      if (!cv_.wait_for(l, limit, [this] { return done_; })) {
        // Set before cancelling, so a caller that sees the cancelled error also finds fired() true
        // and reports a timeout.
        fired_ = true;
        g_cancellable_cancel(cancellable_);
      }
    });
  }
  // Ends the watcher early when the call returns in time. done_ changes under the mutex so that
  // the wake-up cannot be missed, and the cancellable is released only after the join, since the
  // watcher may still be using it.
  ~CallLimit() {
    {
      std::lock_guard l(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    watcher_.join();
    g_object_unref(cancellable_);
  }
  // Not copyable: the watcher holds this object's address, and the destructor gives up the one
  // reference to the cancellable.
  CallLimit(const CallLimit&) = delete;
  CallLimit& operator=(const CallLimit&) = delete;

  GCancellable* get() const { return cancellable_; }
  bool fired() const { return fired_.load(); }

 private:
  GCancellable* cancellable_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::atomic<bool> fired_{false};
  std::thread watcher_;
};

// Owns the GError of one call and frees it on every return path. GLib expects the pointer to be
// null when a call starts, so each call that can fail needs a fresh holder.
struct ErrorHolder {
  GError* error = nullptr;
  ~ErrorHolder() {
    if (error) g_error_free(error);
  }
  GError** out() { return &error; }
};

// Maps a GLib error to the outcomes callers tell apart. Codes are only unique within their domain,
// so the domain is compared first; an unlisted domain or code stays Failed and keeps the original
// message.
KeychainError from_gerror(const GError* e, const CallLimit& limit, std::chrono::milliseconds limit_ms) {
  if (!e) return {KeychainStatus::Failed, "the keyring failed without saying why"};
  std::string message = e->message ? e->message : "";
  auto status = KeychainStatus::Failed;
  if (e->domain == SECRET_ERROR) {
    switch (e->code) {
      case SECRET_ERROR_IS_LOCKED: status = KeychainStatus::InteractionNotAllowed; break;
      case SECRET_ERROR_NO_SUCH_OBJECT: status = KeychainStatus::NoDefaultKeychain; break;
      case SECRET_ERROR_ALREADY_EXISTS: status = KeychainStatus::DuplicateItem; break;
      default: break;
    }
  } else if (e->domain == G_IO_ERROR) {
    switch (e->code) {
      // The same code arrives for our own limit and for a dismissed prompt; only fired() separates
      // them. With a limit of 120000 ms the timeout message says 120 seconds, and fractions of a
      // second are dropped.
      case G_IO_ERROR_CANCELLED:
        if (limit.fired()) {
          status = KeychainStatus::TimedOut;
          message = "the keyring did not answer within " + std::to_string(limit_ms.count() / 1000) + " seconds";
        } else {
          status = KeychainStatus::UserCanceled;
        }
        break;
      case G_IO_ERROR_TIMED_OUT: status = KeychainStatus::TimedOut; break;
      case G_IO_ERROR_NOT_FOUND:
      case G_IO_ERROR_CLOSED:
      case G_IO_ERROR_CONNECTION_REFUSED:
      case G_IO_ERROR_NOT_CONNECTED: status = KeychainStatus::NotAvailable; break;
      default: break;
    }
  } else if (e->domain == G_DBUS_ERROR) {
    switch (e->code) {
      // These codes mean that the bus or the service is absent or could not be started, as opposed
      // to a service that is there but stays silent, which is reported as TimedOut below.
      case G_DBUS_ERROR_SERVICE_UNKNOWN:
      case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
      case G_DBUS_ERROR_NO_SERVER:
      case G_DBUS_ERROR_DISCONNECTED:
      case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
      case G_DBUS_ERROR_SPAWN_FORK_FAILED:
      case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
      case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
      case G_DBUS_ERROR_SPAWN_FAILED:
      case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
      case G_DBUS_ERROR_SPAWN_SERVICE_INVALID: status = KeychainStatus::NotAvailable; break;
      case G_DBUS_ERROR_NO_REPLY:
      case G_DBUS_ERROR_TIMEOUT:
      case G_DBUS_ERROR_TIMED_OUT: status = KeychainStatus::TimedOut; break;
      case G_DBUS_ERROR_ACCESS_DENIED:
      case G_DBUS_ERROR_AUTH_FAILED: status = KeychainStatus::InteractionNotAllowed; break;
      default: break;
    }
  }
  return {status, std::move(message)};
}

// Each operation makes its own CallLimit and ErrorHolder, runs a blocking libsecret call and turns
// a failure into a KeychainError. The object holds nothing but the limit, so no connection or item
// is kept here between calls.
class SecretServiceKeychain final : public Keychain {
 public:
  explicit SecretServiceKeychain(std::chrono::milliseconds limit) : limit_(limit) {}

  std::string_view name() const override { return "secret-service"; }
  // Items go to the default collection, which lives on disk.
  KeychainPersistence persistence() const override { return KeychainPersistence::UntilDelete; }

  KeychainResult<void> open_default() override {
    CallLimit limit(limit_);
    ErrorHolder e;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, limit.get(), e.out());
    if (!service) return err_value(from_gerror(e.error, limit, limit_));
    // Only reachability is tested, so the reference is given back at once.
    g_object_unref(service);
    return {};
  }

  KeychainResult<std::string> find_generic_password(std::string_view service, std::string_view account) override {
    // Copied because libsecret takes null-terminated strings, which a string_view does not
    // guarantee.
    std::string s(service), a(account);
    CallLimit limit(limit_);
    ErrorHolder e;
    SecretValue* value = secret_password_lookup_binary_sync(schema(), limit.get(), e.out(), "service", s.c_str(),
                                                            "account", a.c_str(), nullptr);
    // The error must be tested before the value: libsecret returns null both for a failure and for
    // no match, and only the error tells them apart.
    if (e.error) return err_value(from_gerror(e.error, limit, limit_));
    if (!value) return err_value(KeychainError{KeychainStatus::ItemNotFound, "the item could not be found"});
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // Built from pointer and length, so zero bytes inside the data survive. It is copied before
    // the unref below, which may free the buffer.
    std::string data(bytes ? bytes : "", bytes ? length : 0);
    secret_value_unref(value);
    return data;
  }

  // libsecret's store replaces an item with the same attributes, so a lookup has to come first to
  // report a duplicate. Lookup and store each have their own limit, so an add can take up to twice
  // the limit.
  KeychainResult<void> add_generic_password(std::string_view service, std::string_view account,
                                            std::string_view data) override {
    auto existing = find_generic_password(service, account);
    if (existing) return err_value(KeychainError{KeychainStatus::DuplicateItem, "the item already exists"});
    // Only a definite "not found" leads to the store; after a locked or unreachable keyring it is
    // unknown whether an item would be overwritten.
    if (existing.error().status != KeychainStatus::ItemNotFound) return err_value(existing.error());
    return store(service, account, data);
  }

  // Searches for the items and rewrites the secret of each match, so that no duplicate keeps the
  // old data. One limit covers the search and the item writes together.
  KeychainResult<void> modify_generic_password(std::string_view service, std::string_view account,
                                               std::string_view data) override {
    std::string s(service), a(account);
    CallLimit limit(limit_);
    ErrorHolder e;
    // Without SECRET_SEARCH_ALL only one match would be returned; SECRET_SEARCH_UNLOCK may prompt
    // the user, which is why the limit applies here.
    GList* items =
        secret_password_search_sync(schema(), static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK),
                                    limit.get(), e.out(), "service", s.c_str(), "account", a.c_str(), nullptr);
    if (e.error) return err_value(from_gerror(e.error, limit, limit_));
    if (!items) return err_value(KeychainError{KeychainStatus::ItemNotFound, "the item could not be found"});
    KeychainResult<void> result;
    bool stored_plainly = false;
    SecretValue* value = secret_value_new(data.data(), static_cast<gssize>(data.size()), "text/plain");
    for (GList* l = items; l; l = l->next) {
      if (SECRET_IS_ITEM(l->data)) {
        // A new holder for each item, separate from the one used by the search.
        ErrorHolder item_error;
        if (!secret_item_set_secret_sync(SECRET_ITEM(l->data), value, limit.get(), item_error.out())) {
          auto failure = from_gerror(item_error.error, limit, limit_);
          // An item that went away meanwhile is simply not there.
          if (item_error.error && item_error.error->domain == SECRET_ERROR &&
              item_error.error->code == SECRET_ERROR_NO_SUCH_OBJECT)
            failure.status = KeychainStatus::ItemNotFound;
          result = err_value(std::move(failure));
          break;
        }
      } else if (!stored_plainly) {
        // A backend without item objects replaces the item by storing it again.
        stored_plainly = true;
        // Done once however many such matches there are, since the store addresses the service and
        // account pair and not a single list element. It runs under a limit of its own.
        if (auto st = store(service, account, data); !st) {
          result = std::move(st);
          break;
        }
      }
    }
    // Both early exits from the loop use break, not return, so that the value and the list with
    // its items are released here.
    secret_value_unref(value);
    g_list_free_full(items, g_object_unref);
    return result;
  }

  KeychainResult<void> delete_generic_password(std::string_view service, std::string_view account) override {
    std::string s(service), a(account);
    CallLimit limit(limit_);
    ErrorHolder e;
    gboolean removed =
        secret_password_clear_sync(schema(), limit.get(), e.out(), "service", s.c_str(), "account", a.c_str(), nullptr);
    if (e.error) return err_value(from_gerror(e.error, limit, limit_));
    // No error and nothing removed means that no item matched.
    if (!removed) return err_value(KeychainError{KeychainStatus::ItemNotFound, "the item could not be found"});
    return {};
  }

 private:
  // Creates the item or replaces the one with the same attributes; callers that must not overwrite
  // have to look first. The label is what keyring programs show: account "bob" and service "mail"
  // give "bob (mail)".
  KeychainResult<void> store(std::string_view service, std::string_view account, std::string_view data) {
    std::string s(service), a(account);
    std::string label = a + " (" + s + ")";
    CallLimit limit(limit_);
    ErrorHolder e;
    // The length is passed explicitly because the data may contain zero bytes and need not end in
    // one.
    SecretValue* value = secret_value_new(data.data(), static_cast<gssize>(data.size()), "text/plain");
    gboolean ok =
        secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, limit.get(),
                                          e.out(), "service", s.c_str(), "account", a.c_str(), nullptr);
    secret_value_unref(value);
    if (!ok) return err_value(from_gerror(e.error, limit, limit_));
    return {};
  }

  // The time allowed for each CallLimit, not for a whole operation.
  std::chrono::milliseconds limit_;
};

}  // namespace

std::shared_ptr<Keychain> make_secret_service_keychain(std::chrono::milliseconds call_limit) {
  return std::make_shared<SecretServiceKeychain>(call_limit);
}

}  // namespace tarvels::platform
