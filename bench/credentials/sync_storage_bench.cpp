// The sync cache's apply and load of a lane of 1,000 and 100,000 records on
// a real file, through the storage (the entry points of the
// sync_storage_apply and sync_storage_load commands), against the same
// statements run through the SQLite C API directly in one transaction on a
// second file with the same settings.
#include <sqlite3.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "benches.h"
#include "common/json.h"
#include "credentials/sync_storage/commands.h"
#include "credentials/sync_storage/statements.h"
#include "credentials/sync_storage/sync_storage.h"
#include "stats.h"
#include "support/temp_dir.h"

namespace tarvels::bench {

namespace {

using sync_storage::SyncLaneChange;
using sync_storage::SyncLaneContents;
using sync_storage::SyncRecord;
using sync_storage::SyncStorage;

constexpr const char* kLane = "records";
constexpr const char* kScope = "workspace:bench";

// The floor runs the storage's own statements.
using namespace sync_storage::sql;

// A lane as the record cache writes it: records of about 300 bytes of JSON
// under type-and-id keys, and the two meta values of a snapshot.
SyncLaneChange snapshot(std::size_t count) {
  SyncLaneChange change;
  change.replace = true;
  change.put.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    char id[32];
    std::snprintf(id, sizeof id, "tarvel-%07zu", i);
    std::string value = std::string("{\"__typename\":\"Tarvel\",\"id\":\"") + id +
                        "\",\"title\":\"Weekly planning notes " + std::to_string(i) +
                        "\",\"updatedAt\":\"2026-12-16T07:30:00.000Z\",\"archived\":false,"
                        "\"owner\":{\"__ref\":\"User:user-0001\"},\"tags\":[\"planning\",\"team\"],"
                        "\"summary\":\"" +
                        std::string(160, 'a' + static_cast<char>(i % 26)) + "\"}";
    change.put.push_back(SyncRecord{std::string("Tarvel:") + id, std::move(value)});
  }
  change.meta.push_back({"cursor", std::string("cursor-") + std::to_string(count)});
  change.meta.push_back({"schemaHash", std::string("0123456789abcdef0123456789abcdef")});
  return change;
}

// The floor: one connection, the same settings as the storage's, the same
// statements prepared for this transaction only.
class RawSqlite {
 public:
  explicit RawSqlite(const std::filesystem::path& path) {
    {
      // The storage lays the schema out and leaves the file in WAL mode.
      auto made = SyncStorage::open(path);
      if (!made) throw std::runtime_error(made.error());
    }
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = NORMAL");
  }
  ~RawSqlite() { sqlite3_close_v2(db_); }

  void apply(const SyncLaneChange& change) {
    exec("BEGIN IMMEDIATE");
    for (const char* sql : {kReplaceRecords, kReplaceMeta}) {
      sqlite3_stmt* s = prepare(sql);
      bind(s, 1, kLane);
      bind(s, 2, kScope);
      step_done(s);
      sqlite3_finalize(s);
    }
    sqlite3_stmt* put = prepare(kPutRecord);
    for (const auto& r : change.put) {
      bind(put, 1, kLane);
      bind(put, 2, kScope);
      bind(put, 3, r.key);
      bind(put, 4, r.value);
      step_done(put);
      sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_stmt* meta = prepare(kPutMeta);
    for (const auto& m : change.meta) {
      bind(meta, 1, kLane);
      bind(meta, 2, kScope);
      bind(meta, 3, m.key);
      bind(meta, 4, *m.value);
      step_done(meta);
      sqlite3_reset(meta);
    }
    sqlite3_finalize(meta);
    exec("COMMIT");
  }

  // Rows kept as the storage answers them (owned texts), or only stepped
  // through when `out` is null.
  std::size_t load(SyncLaneContents* out) {
    std::size_t bytes = 0;
    for (auto [sql, list] : {std::pair{kLoadMeta, out ? &out->meta : nullptr},
                             std::pair{kLoadRecords, out ? &out->records : nullptr}}) {
      sqlite3_stmt* s = prepare(sql);
      bind(s, 1, kLane);
      bind(s, 2, kScope);
      while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        auto kn = static_cast<std::size_t>(sqlite3_column_bytes(s, 0));
        const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        auto vn = static_cast<std::size_t>(sqlite3_column_bytes(s, 1));
        bytes += kn + vn;
        if (list) list->push_back(SyncRecord{std::string(k, kn), std::string(v, vn)});
      }
      sqlite3_finalize(s);
    }
    return bytes;
  }

 private:
  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    return s;
  }
  void bind(sqlite3_stmt* s, int i, std::string_view text) {
    sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  void step_done(sqlite3_stmt* s) {
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
  }

  sqlite3* db_ = nullptr;
};

std::string ms(double seconds) { return fixed(seconds * 1e3, 2); }

}  // namespace

int storage_bench() {
  testing::TempDir folder;
  struct Size {
    const char* name;
    std::size_t records;
    int rounds;
  };
  const bool q = quick();
  const Size sizes[] = {{"1,000", 1000, q ? 3 : 60}, {"100,000", 100'000, q ? 2 : 9}};
  int status = 0;
  std::printf("\n== Sync cache on a real file (WAL, synchronous NORMAL) in %s\n", folder.path().c_str());
  const std::vector<int> widths = {40, 12, 12};
  print_row({"lane of N records: path", "median ms", "p90 ms"}, widths);
  for (const auto& size : sizes) {
    auto change = snapshot(size.records);
    std::size_t payload = 0;
    for (const auto& r : change.put) payload += r.key.size() + r.value.size();

    auto ours_path = folder.path() / (std::string("ours-") + std::to_string(size.records) + ".sqlite3");
    auto raw_path = folder.path() / (std::string("raw-") + std::to_string(size.records) + ".sqlite3");
    auto opened = SyncStorage::open(ours_path);
    if (!opened) {
      std::printf("storage: cannot open %s: %s\n", ours_path.c_str(), opened.error().c_str());
      return 1;
    }
    auto storage = std::move(opened).value();
    RawSqlite raw(raw_path);

    std::vector<double> ours_apply, raw_apply, ours_load, raw_load, raw_step, ours_value;
    for (int r = 0; r <= size.rounds; ++r) {
      // Each round replaces the whole lane, so every round does the same
      // work; the order alternates so that neither side always goes first.
      auto run_ours = [&] {
        double t0 = now_s();
        auto st = storage->apply(kLane, kScope, change);
        double t1 = now_s();
        if (!st) {
          std::printf("storage: apply failed: %s\n", st.error().c_str());
          status = 1;
        }
        auto contents = storage->load(kLane, kScope);
        double t2 = now_s();
        if (!contents || contents->records.size() != size.records) {
          status = 1;
          return;
        }
        // Not part of the floor: the answer value of sync_storage_load.
        Json value = sync_storage::contents_json(*contents);
        double t3 = now_s();
        ours_apply.push_back(t1 - t0);
        ours_load.push_back(t2 - t1);
        ours_value.push_back(t3 - t2);
      };
      auto run_raw = [&] {
        double t0 = now_s();
        raw.apply(change);
        double t1 = now_s();
        SyncLaneContents contents;
        raw.load(&contents);
        double t2 = now_s();
        raw.load(nullptr);
        double t3 = now_s();
        if (contents.records.size() != size.records) status = 1;
        raw_apply.push_back(t1 - t0);
        raw_load.push_back(t2 - t1);
        raw_step.push_back(t3 - t2);
      };
      if (r % 2) {
        run_raw();
        run_ours();
      } else {
        run_ours();
        run_raw();
      }
      if (r == 0) {
        // The first round pays for fresh files and fresh memory; it is not counted.
        for (auto* v : {&ours_apply, &raw_apply, &ours_load, &raw_load, &raw_step, &ours_value}) v->clear();
      }
    }
    std::printf("-- %s records, %s MB of keys and values, %d rounds\n", size.name,
                fixed(static_cast<double>(payload) / 1e6, 1).c_str(), size.rounds);
    print_row({"apply: storage", ms(median(ours_apply)), ms(percentile(ours_apply, 0.9))}, widths);
    print_row({"apply: C API, one transaction (floor)", ms(median(raw_apply)), ms(percentile(raw_apply, 0.9))},
              widths);
    print_row({"load: storage", ms(median(ours_load)), ms(percentile(ours_load, 0.9))}, widths);
    print_row({"load: C API, rows kept (floor)", ms(median(raw_load)), ms(percentile(raw_load, 0.9))}, widths);
    print_row({"load: C API, rows stepped only", ms(median(raw_step)), ms(percentile(raw_step, 0.9))}, widths);
    print_row({"(the command's answer value from the rows)", ms(median(ours_value)), ms(percentile(ours_value, 0.9))},
              widths);
    std::printf("ratio storage apply %s: storage / floor = %sx\n", size.name,
                fixed(median(ours_apply) / median(raw_apply), 2).c_str());
    std::printf("ratio storage load %s: storage / floor = %sx\n", size.name,
                fixed(median(ours_load) / median(raw_load), 2).c_str());
  }
  return status;
}

}  // namespace tarvels::bench
