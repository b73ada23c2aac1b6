// The checks of a page definition that need the tarvel: every name the page
// uses is looked up in what the tarvel really holds. They walk plain JSON and
// skip whatever has the wrong shape, since the definition's own reader reports
// that.
import {
  describeField,
  fieldWithRole,
  kindOf,
  resolveField,
  typeName,
  type Problem,
} from './fields.ts';
import { isDateBound, isDateToken, isObject, isText, tokenName, type Json } from './json.ts';
import { suggest } from './suggest.ts';
import type {
  CheckerField,
  CheckerOption,
  CheckerRecordType,
  CheckerTarvel,
  Dependencies,
  Finding,
  ResolvedPage,
  Role,
  SavedPage,
} from './types.ts';

export const MAX_FILTERS = 20;
const NUMBER_KINDS = ['number', 'currency', 'percent', 'duration'];
const OPTION_KINDS = ['select', 'multiselect'];
const DATE_KINDS = ['date'];
const UNSORTABLE_KINDS = ['multiselect', 'reference'];
const COMPARE_OPERATORS = ['gt', 'gte', 'lt', 'lte'];
const DAY_SPAN = ['coverage', 'nextOpen'];
const FIELD_AGGREGATES = ['sum', 'avg', 'min', 'max'];
const SLUG_MAX = 40;

const DEFAULT_WINDOWS: Record<string, { from: Json; to: Json }> = {
  coverage: { from: { $: 'startOfMonth' }, to: { $: 'startOfMonth+1m' } },
  nextOpen: { from: { $: 'today' }, to: { $: 'today+1y' } },
};

export type TarvelCheck = { findings: Finding[]; page: ResolvedPage | null; dependencies: Dependencies | null };

class DependencySet {
  private readonly seen = new Map<keyof Dependencies, Set<string>>();
  readonly value: Dependencies = {
    recordTypes: [],
    tables: [],
    columns: [],
    options: [],
    apps: [],
    files: [],
    items: [],
    workGroups: [],
    functions: [],
    skills: [],
    roles: [],
  };

  add<K extends keyof Dependencies>(key: K, entry: Dependencies[K][number]): void {
    const id = JSON.stringify(entry);
    let seen = this.seen.get(key);
    if (!seen) this.seen.set(key, (seen = new Set()));
    if (seen.has(id)) return;
    seen.add(id);
    (this.value[key] as unknown[]).push(entry);
  }

  type(type: CheckerRecordType): void {
    this.add('recordTypes', type.id);
    this.add('tables', type.tableId);
  }
}

function optionNames(option: CheckerOption): string[] {
  return [option.label, ...(option.aliases ?? []), option.id];
}

function findOption(field: CheckerField, value: string): CheckerOption | null {
  const lower = value.toLowerCase();
  return (
    (field.options ?? []).find(
      (option) => !option.retired && (option.id === value || optionNames(option).some((name) => name.toLowerCase() === lower)),
    ) ?? null
  );
}

function writableProblem(field: CheckerField): string | null {
  if (field.computed) return `${describeField(field)} is computed, so a page cannot set it.`;
  if (field.reference || kindOf(field) === 'reference') return `${describeField(field)} is a reference, so a page cannot set it.`;
  if (field.kept) return `${describeField(field)} is kept by a sync or Function, so a page cannot set it.`;
  return null;
}

// Why a literal does not fit the field's kind; null when it does.
function literalProblem(field: CheckerField, value: unknown): string | null {
  const kind = kindOf(field);
  if (NUMBER_KINDS.includes(kind)) return typeof value === 'number' ? null : `${describeField(field)} takes a number.`;
  if (kind === 'boolean') return typeof value === 'boolean' ? null : `${describeField(field)} takes true or false.`;
  if (kind === 'date') return isDateBound(value) ? null : `${describeField(field)} takes a date or a date token.`;
  if (kind === 'reference') return null;
  return typeof value === 'string' ? null : `${describeField(field)} takes text.`;
}

class Checker {
  readonly findings: Finding[] = [];
  readonly deps = new DependencySet();
  private readonly namedTypes = new Map<string, CheckerRecordType | null>();
  private recordType: CheckerRecordType | null = null;
  private readonly listTypes: CheckerRecordType[] = [];

  constructor(
    private readonly tarvel: CheckerTarvel,
    private readonly page: Json,
    private readonly saved: SavedPage | null,
  ) {}

  private fail(path: string, problem: Problem): void {
    this.findings.push({ path, severity: 'error', ...problem });
  }

  private error(path: string, code: string, message: string, extra: Partial<Problem> = {}): void {
    this.fail(path, { code, message, ...extra });
  }

  private get kind(): 'route' | 'record' {
    const kind = this.page.kind;
    if (kind === 'record' || kind === 'route') return kind;
    return this.page.for !== undefined ? 'record' : 'route';
  }

  private get onRecord(): boolean {
    return this.kind === 'record' || isObject(this.page.record);
  }

  private typeRefs(): string[] {
    return this.tarvel.recordTypes.map((type) => `type:${type.key}`);
  }

  private typeByRef(ref: string): CheckerRecordType | null {
    if (ref.startsWith('type:')) return this.tarvel.recordTypes.find((type) => type.key === ref.slice(5)) ?? null;
    if (ref.startsWith('rtype_')) return this.tarvel.recordTypes.find((type) => type.id === ref) ?? null;
    return null;
  }

  // A record type named by "type:<key>" or its id, as `for`, `record.from` and capture's `into` name one.
  private recordTypeAt(path: string, ref: unknown): CheckerRecordType | null {
    if (!isText(ref)) return null;
    const type = this.typeByRef(ref);
    if (type) {
      this.deps.type(type);
      return type;
    }
    this.error(path, 'UNKNOWN_TYPE', `Nothing called \`${ref}\` is a record type here.`, {
      got: ref,
      accepts: this.typeRefs(),
      candidates: suggest(ref, this.typeRefs()),
    });
    return null;
  }

  // --- fields -------------------------------------------------------------

  private field(
    path: string,
    type: CheckerRecordType,
    name: unknown,
    prefer?: readonly string[],
  ): CheckerField | null {
    if (!isText(name)) return null;
    const resolution = resolveField(type, name, prefer);
    if (!resolution.ok) {
      this.fail(path, resolution.problem);
      return null;
    }
    this.useField(path, resolution.field, resolution.role);
    return resolution.field;
  }

  private useField(path: string, field: CheckerField, role: Role | null): void {
    this.deps.add('columns', field.id);
    if (role) this.deps.add('roles', { path, role });
  }

  // A field reference in place: replaced by the field's id when it resolves.
  private fieldIn(
    holder: Json | unknown[],
    key: string | number,
    path: string,
    type: CheckerRecordType,
    prefer?: readonly string[],
  ): CheckerField | null {
    const value = (holder as Record<string | number, unknown>)[key];
    const field = this.field(path, type, value, prefer);
    if (field) (holder as Record<string | number, unknown>)[key] = field.id;
    return field;
  }

  private fieldOfKinds(
    holder: Json,
    key: string,
    path: string,
    type: CheckerRecordType,
    kinds: readonly string[],
    wrongKind: (field: CheckerField) => string,
  ): CheckerField | null {
    const field = this.fieldIn(holder, key, path, type, kinds);
    if (field && !kinds.includes(kindOf(field))) {
      this.error(path, 'SLOT_TYPE', wrongKind(field), { got: field.key, accepts: kinds.slice() });
      return null;
    }
    return field;
  }

  private dateField(holder: Json, key: string, path: string, type: CheckerRecordType): CheckerField | null {
    return this.fieldOfKinds(holder, key, path, type, DATE_KINDS, (field) => `${describeField(field)} is not a date field.`);
  }

  // A date slot that falls back to a role: the field given, else the role's.
  private dateOrRole(
    holder: Json,
    key: string,
    path: string,
    type: CheckerRecordType,
    role: Role,
    missing: string,
  ): CheckerField | null {
    if (holder[key] !== undefined) return this.dateField(holder, key, path, type);
    const field = fieldWithRole(type, role);
    if (!field || kindOf(field) !== 'date') {
      this.error(path, 'SLOT_REQUIRED', missing);
      return null;
    }
    this.useField(path, field, role);
    holder[key] = field.id;
    return field;
  }

  private option(path: string, field: CheckerField, value: unknown): void {
    if (typeof value !== 'string') return;
    const option = findOption(field, value);
    if (option) {
      this.deps.add('options', { columnId: field.id, optionId: option.id });
      return;
    }
    const live = (field.options ?? []).filter((o) => !o.retired);
    this.error(path, 'UNKNOWN_OPTION', `${describeField(field)} has no option \`${value}\`.`, {
      got: value,
      accepts: live.map((o) => o.label),
      candidates: suggest(
        value,
        live.map((o) => ({ value: o.label, names: optionNames(o) })),
      ),
    });
  }

  private isOptionField(field: CheckerField): boolean {
    return OPTION_KINDS.includes(kindOf(field));
  }

  // --- sources ------------------------------------------------------------

  private typeAtSourceRef(path: string, ref: string): CheckerRecordType | null {
    const type = this.typeByRef(ref);
    if (type) {
      this.deps.type(type);
      return type;
    }
    const names = Object.keys(isObject(this.page.sources) ? this.page.sources : {});
    const readable = this.typeRefs();
    this.error(
      path,
      'UNKNOWN_SOURCE',
      `Nothing called \`${ref}\` can be read here. Sources are \`type:<key>\`, an \`rtype_\` id, or a source named in this page's \`sources\`. ` +
        (readable.length > 0 ? `This Tarvel has ${readable.join(', ')}.` : 'This Tarvel has no record types yet.'),
      { got: ref, accepts: [...readable, ...names], candidates: suggest(ref, [...readable, ...names]) },
    );
    return null;
  }

  private namedSource(name: string): CheckerRecordType | null {
    if (this.namedTypes.has(name)) return this.namedTypes.get(name) ?? null;
    const sources = isObject(this.page.sources) ? this.page.sources : {};
    const source = sources[name];
    const type = isObject(source) ? this.source(`sources.${name}`, source) : null;
    this.namedTypes.set(name, type);
    return type;
  }

  // A module's `source` (or a series', lane's, row's or metric's): a name or an inline source.
  private sourceIn(holder: Json, key: string, path: string): CheckerRecordType | null {
    const value = holder[key];
    let type: CheckerRecordType | null = null;
    if (typeof value === 'string') {
      if (value.startsWith('type:') || value.startsWith('rtype_')) {
        type = this.typeAtSourceRef(path, value);
        if (type) holder[key] = { from: type.id };
      } else {
        const names = Object.keys(isObject(this.page.sources) ? this.page.sources : {});
        if (!names.includes(value)) {
          this.error(path, 'UNKNOWN_SOURCE', `This page has no source named \`${value}\`.`, {
            got: value,
            accepts: names,
            candidates: suggest(value, [...names, ...this.typeRefs()]),
          });
          return null;
        }
        type = this.namedSource(value);
      }
    } else if (isObject(value)) {
      type = this.source(path, value);
    }
    if (type && !this.listTypes.includes(type)) this.listTypes.push(type);
    return type;
  }

  private source(path: string, source: Json): CheckerRecordType | null {
    if (!isText(source.from)) return null;
    const type = this.typeAtSourceRef(`${path}.from`, source.from);
    if (!type) return null;
    source.from = type.id;
    if (isObject(source.where)) source.where = this.where(`${path}.where`, type, source.where);
    if (Array.isArray(source.sort)) {
      source.sort.forEach((sort, index) => {
        if (!isObject(sort)) return;
        const sortPath = `${path}.sort[${index}].field`;
        const field = this.fieldIn(sort, 'field', sortPath, type);
        if (field && UNSORTABLE_KINDS.includes(kindOf(field))) {
          this.error(sortPath, 'SLOT_TYPE', `${describeField(field)} cannot be sorted.`, { got: field.key });
        }
      });
    }
    if (isObject(source.overlaps)) this.overlaps(`${path}.overlaps`, type, source.overlaps);
    return type;
  }

  private where(path: string, type: CheckerRecordType, where: Json): Json {
    const entries = Object.entries(where);
    if (entries.length > MAX_FILTERS) {
      this.error(path, 'LIMIT', `A source takes at most ${MAX_FILTERS} filters.`, { got: entries.length });
    }
    const resolved: Json = {};
    for (const [name, value] of entries) {
      const filterPath = `${path}.${name}`;
      const field = this.field(filterPath, type, name);
      if (!field) {
        resolved[name] = value;
        continue;
      }
      this.filterValue(filterPath, field, value);
      resolved[field.id] = value;
    }
    return resolved;
  }

  private tokenFits(path: string, field: CheckerField, token: string): void {
    if (token === 'record' || token.startsWith('record.')) {
      if (!this.onRecord) this.error(path, 'RECORD_ONLY', 'The record token is valid only on a record page', { got: token });
      return;
    }
    if (token === 'viewer') {
      if (kindOf(field) !== 'user') this.error(path, 'SLOT_TYPE', `${describeField(field)} is not a user field.`, { got: token });
      return;
    }
    if (isDateToken(token) && kindOf(field) !== 'date') {
      this.error(path, 'SLOT_TYPE', `${describeField(field)} is not a date field.`, { got: token });
    }
  }

  private literalFits(path: string, field: CheckerField, value: unknown, code = 'SLOT_TYPE'): void {
    const token = tokenName(value);
    if (token !== null) {
      this.tokenFits(path, field, token);
      return;
    }
    if (this.isOptionField(field) && typeof value === 'string') {
      this.option(path, field, value);
      return;
    }
    const problem = literalProblem(field, value);
    if (problem) this.error(path, code, problem, { got: value });
  }

  private filterValue(path: string, field: CheckerField, value: unknown): void {
    if (!isObject(value) || tokenName(value) !== null) {
      this.literalFits(path, field, value);
      return;
    }
    for (const [operator, operand] of Object.entries(value)) {
      const at = `${path}.${operator}`;
      if (operator === 'neq' && kindOf(field) === 'select') {
        this.error(
          at,
          'UNSUPPORTED',
          `neq on the select field ${describeField(field)} would store a label; use \`option\` with the options you want, or \`category\`.`,
          { got: operand },
        );
      } else if (operator === 'eq' || operator === 'neq' || operator === 'contains') {
        // a part of a text fits any field's text form
        if (operator === 'contains') continue;
        this.literalFits(at, field, operand);
      } else if (operator === 'in' && Array.isArray(operand)) {
        operand.forEach((item, index) => this.literalFits(`${at}[${index}]`, field, item));
      } else if (COMPARE_OPERATORS.includes(operator)) {
        const kind = kindOf(field);
        if (!NUMBER_KINDS.includes(kind) && kind !== 'date') {
          this.error(at, 'SLOT_TYPE', `${describeField(field)} is not a number or date field.`, { got: operand });
        } else {
          this.literalFits(at, field, operand);
        }
      } else if (operator === 'option' || operator === 'category') {
        if (!this.isOptionField(field)) {
          this.error(at, 'SLOT_TYPE', `${describeField(field)} has no options.`, { got: operand });
        } else if (operator === 'option') {
          const values = Array.isArray(operand) ? operand : [operand];
          values.forEach((item, index) => this.option(Array.isArray(operand) ? `${at}[${index}]` : at, field, item));
        }
      }
    }
  }

  private overlaps(path: string, type: CheckerRecordType, overlaps: Json): void {
    const dates = type.fields.filter((field) => kindOf(field) === 'date');
    if (dates.length < 2) {
      this.error(path, 'UNSUPPORTED', `${typeName(type)} does not support overlaps (it needs two date fields).`);
      return;
    }
    for (const [key, role] of [['start', 'start'], ['end', 'end']] as const) {
      this.dateOrRole(overlaps, key, `${path}.${key}`, type, role, `An overlap needs ${key === 'start' ? 'a start' : 'an end'} date: set ${key}, or give ${typeName(type)} ${key === 'start' ? 'a start' : 'an end'} role.`);
    }
    for (const key of ['from', 'to']) {
      if (overlaps[key] !== undefined && !isDateBound(overlaps[key])) {
        this.error(`${path}.${key}`, 'SLOT_TYPE', 'An overlap bound is a date or a date token.', { got: overlaps[key] });
      }
    }
  }

  // --- modules ------------------------------------------------------------

  private mapFields(path: string, type: CheckerRecordType, map: unknown, dates: readonly string[] = []): void {
    if (!isObject(map)) return;
    for (const [key, value] of Object.entries(map)) {
      if (dates.includes(key)) continue;
      if (Array.isArray(value)) value.forEach((_, index) => this.fieldIn(value, index, `${path}.${key}[${index}]`, type));
      else this.fieldIn(map, key, `${path}.${key}`, type);
    }
  }

  private chips(path: string, type: CheckerRecordType, module: Json): void {
    const chips = module.chips;
    const check = (holder: Json | unknown[], key: string | number, at: string) => {
      const field = this.fieldIn(holder, key, at, type, OPTION_KINDS);
      if (field && !this.isOptionField(field)) {
        this.error(at, 'SLOT_TYPE', `${describeField(field)} is not an option field; chips filter an option field.`, { got: field.key });
      }
    };
    if (typeof chips === 'string') check(module, 'chips', `${path}.chips`);
    else if (Array.isArray(chips)) chips.forEach((_, index) => check(chips, index, `${path}.chips[${index}]`));
  }

  private startMissing(what: string, type: CheckerRecordType, slot: string): string {
    return `${what} needs a start date: set ${slot}, or give ${typeName(type)} a start role.`;
  }

  private module(path: string, module: Json): void {
    const kind = module.type;
    let type: CheckerRecordType | null = null;
    if (module.source !== undefined) type = this.sourceIn(module, 'source', `${path}.source`);
    const map = isObject(module.map) ? module.map : null;

    switch (kind) {
      case 'list':
      case 'cards':
      case 'table':
        if (!type) break;
        this.mapFields(`${path}.map`, type, map);
        this.chips(path, type, module);
        if (kind === 'table' && Array.isArray(module.columns)) {
          const columns = module.columns;
          columns.forEach((_, index) => this.fieldIn(columns, index, `${path}.columns[${index}]`, type));
        }
        if (kind === 'list' && module.groupBy !== undefined) {
          this.fieldOfKinds(module, 'groupBy', `${path}.groupBy`, type, [...OPTION_KINDS, ...DATE_KINDS], (field) => `${describeField(field)} is neither an option nor a date field.`);
        }
        break;
      case 'board': {
        if (!type) break;
        this.mapFields(`${path}.map`, type, map, ['column']);
        const holder = map ?? {};
        let column: CheckerField | null = null;
        if (holder.column !== undefined) {
          column = this.fieldOfKinds(holder, 'column', `${path}.map.column`, type, OPTION_KINDS, (field) => `${describeField(field)} is not an option field; board columns pick options.`);
        } else {
          column = fieldWithRole(type, 'status');
          if (column) {
            this.useField(`${path}.map.column`, column, 'status');
            if (map) map.column = column.id;
            else module.map = { column: column.id };
          } else {
            this.error(`${path}.map.column`, 'SLOT_REQUIRED', `A board needs a column field: set map.column, or give ${typeName(type)} a status role.`);
          }
        }
        if (column && Array.isArray(module.columns)) {
          const picked = column;
          module.columns.forEach((value, index) => this.option(`${path}.columns[${index}]`, picked, value));
        }
        break;
      }
      case 'chart':
        if (type) {
          this.mapFields(`${path}.map`, type, map);
          if (module.split !== undefined) {
            this.fieldOfKinds(module, 'split', `${path}.split`, type, OPTION_KINDS, (field) => `${describeField(field)} is not an option field; a chart splits by an option field.`);
          }
        }
        if (Array.isArray(module.series)) {
          module.series.forEach((series, index) => {
            if (!isObject(series)) return;
            const at = `${path}.series[${index}]`;
            const seriesType = series.source !== undefined ? this.sourceIn(series, 'source', `${at}.source`) : type;
            if (seriesType) this.mapFields(`${at}.map`, seriesType, series.map);
          });
        }
        break;
      case 'periods':
        if (Array.isArray(module.rows)) module.rows.forEach((row, index) => isObject(row) && this.periodRow(`${path}.rows[${index}]`, row));
        break;
      case 'numbers':
        if (Array.isArray(module.metrics)) this.metrics(`${path}.metrics`, module.metrics);
        break;
      case 'calendar':
      case 'schedule':
        if (!type) break;
        this.mapFields(`${path}.map`, type, map, ['start', 'end']);
        this.mapDates(`${path}.map`, type, module, kind === 'calendar' ? 'A calendar' : 'A schedule');
        break;
      case 'timeline':
        if (Array.isArray(module.lanes)) {
          module.lanes.forEach((lane, index) => {
            if (!isObject(lane)) return;
            const at = `${path}.lanes[${index}]`;
            const laneType = this.sourceIn(lane, 'source', `${at}.source`);
            if (!laneType) return;
            this.mapFields(`${at}.map`, laneType, lane.map, ['start', 'end']);
            this.mapDates(`${at}.map`, laneType, lane, 'A timeline lane');
          });
        }
        break;
      case 'fields':
        if (!this.onRecord) {
          this.error(path, 'RECORD_ONLY', "The fields module shows one record's fields, so it works only on a record view.");
        } else if (this.recordType && Array.isArray(module.fields)) {
          const fields = module.fields;
          const recordType = this.recordType;
          fields.forEach((_, index) => this.fieldIn(fields, index, `${path}.fields[${index}]`, recordType));
        }
        break;
      case 'discussion':
        if (isText(module.item)) this.deps.add('items', module.item);
        else if (!this.onRecord) {
          this.error(path, 'RECORD_ONLY', "A discussion without `item` is the record's discussion, so it works only on a record view.");
        }
        break;
      case 'item':
        if (isText(module.item)) this.deps.add('items', module.item);
        break;
      case 'app':
        if (isText(module.app)) this.deps.add('apps', module.app);
        break;
      case 'work':
        if (Array.isArray(module.groups)) module.groups.forEach((group) => isText(group) && this.deps.add('workGroups', group));
        break;
      case 'banner':
        this.banner(path, module);
        break;
      case 'capture':
        this.capture(path, module);
        break;
    }

    // Which module types take record actions is the definition's own rule;
    // here only a module without records of its own needs the page's record.
    // A source that did not resolve was reported already.
    const ownRecords = module.source !== undefined;
    const actionType = ownRecords ? type : this.recordType;
    const onRecords = ownRecords || this.onRecord;
    if (Array.isArray(module.actions)) {
      module.actions.forEach((action, index) => isObject(action) && this.action(`${path}.actions[${index}]`, action, actionType, onRecords));
    }
  }

  private mapDates(path: string, type: CheckerRecordType, holder: Json, what: string): void {
    const map = isObject(holder.map) ? holder.map : {};
    this.dateOrRole(map, 'start', `${path}.start`, type, 'start', this.startMissing(what, type, 'map.start'));
    if (map.end !== undefined) this.dateField(map, 'end', `${path}.end`, type);
    else {
      const end = fieldWithRole(type, 'end');
      if (end && kindOf(end) === 'date') {
        this.useField(`${path}.end`, end, 'end');
        map.end = end.id;
      }
    }
    holder.map = map;
  }

  private banner(path: string, module: Json): void {
    if (isText(module.image)) {
      // an image from the web is no file of the tarvel
      const file = /^\/api\/files\/([^/]+)\/content$/.exec(module.image);
      if (file) this.deps.add('files', file[1]);
    }
    for (const key of ['title', 'text']) {
      const token = tokenName(module[key]);
      if (token === null || !token.startsWith('record.')) continue;
      const at = `${path}.${key}`;
      if (!this.onRecord) {
        this.error(at, 'RECORD_ONLY', 'The record token is valid only on a record page', { got: token });
      } else if (this.recordType) {
        const name = token.slice('record.'.length).split('.')[0];
        const field = this.field(at, this.recordType, name);
        if (field) module[key] = { $: `record.${[field.id, ...token.split('.').slice(2)].join('.')}` };
      }
    }
    if (isObject(module.action)) this.action(`${path}.action`, module.action, this.recordType, this.onRecord);
  }

  private capture(path: string, module: Json): void {
    const into = module.into;
    if (isText(module.group)) this.deps.add('workGroups', module.group);
    if (!isText(into) || into === 'task' || into === 'thread') return;
    const type = this.recordTypeAt(`${path}.into`, into);
    if (!type) return;
    if (type.keptBy) {
      const keeper = type.keptBy === 'sync' ? 'a sync' : 'a Function';
      this.error(`${path}.into`, 'UNSUPPORTED', `${type.plural} are kept by ${keeper}, so a page cannot capture into them.`, { got: into });
      return;
    }
    module.into = type.id;
  }

  private periodRow(path: string, row: Json): void {
    const type = this.sourceIn(row, 'source', `${path}.source`);
    if (!type) return;
    this.aggregateField(path, type, row);
    this.dateOrRole(
      row,
      'date',
      `${path}.date`,
      type,
      'start',
      `A period row needs a date to put each record in a period; set \`date\`, or give ${typeName(type)} a start role.`,
    );
  }

  // sum, avg, min and max read a number field.
  private aggregateField(path: string, type: CheckerRecordType, holder: Json): CheckerField | null {
    const agg = holder.agg;
    if (typeof agg !== 'string' || !FIELD_AGGREGATES.includes(agg)) {
      if (holder.field !== undefined) return this.fieldIn(holder, 'field', `${path}.field`, type);
      return null;
    }
    if (holder.field === undefined) {
      this.error(`${path}.field`, 'SLOT_REQUIRED', `${agg} needs a \`field\` to total.`);
      return null;
    }
    const kinds = agg === 'min' || agg === 'max' ? [...NUMBER_KINDS, ...DATE_KINDS] : NUMBER_KINDS;
    return this.fieldOfKinds(holder, 'field', `${path}.field`, type, kinds, (field) => `${describeField(field)} is not a number field.`);
  }

  private metrics(path: string, metrics: unknown[]): void {
    const currencies: string[] = [];
    metrics.forEach((metric, index) => {
      if (!isObject(metric)) return;
      const at = `${path}[${index}]`;
      const type = this.sourceIn(metric, 'source', `${at}.source`);
      if (!type) return;
      const agg = metric.agg;
      if (typeof agg === 'string' && DAY_SPAN.includes(agg)) {
        this.daySpan(at, type, metric, agg);
        return;
      }
      const field = this.aggregateField(at, type, metric);
      if (field && kindOf(field) === 'currency' && field.currency && !currencies.includes(field.currency)) {
        currencies.push(field.currency);
      }
      if (metric.of !== undefined) this.share(at, type, metric);
    });
    if (currencies.length > 1) {
      this.error(path, 'UNSUPPORTED', `A numbers module totals one currency; these metrics mix ${currencies.join(', ')}.`, {
        got: currencies,
      });
    }
  }

  // A share's whole is the same list narrowed or not: filters on the metric's
  // own type, or a source reading that same type.
  private share(path: string, type: CheckerRecordType, metric: Json): void {
    const of = metric.of;
    if (isObject(of) && of.from === undefined) {
      if (isObject(of.where)) of.where = this.where(`${path}.of.where`, type, of.where);
      return;
    }
    const whole = this.sourceIn(metric, 'of', `${path}.of`);
    if (whole && whole !== type) {
      this.error(`${path}.of`, 'UNSUPPORTED', `A share compares one list with itself; \`of\` reads ${typeName(whole)}, not ${typeName(type)}.`);
    }
  }

  private daySpan(path: string, type: CheckerRecordType, metric: Json, agg: string): void {
    if (type.fields.filter((field) => kindOf(field) === 'date').length < 2) {
      this.error(path, 'UNSUPPORTED', `${agg} measures records' days, so it needs a record type with start and end dates; ${typeName(type)} has none.`);
      return;
    }
    for (const key of ['field', 'of']) {
      if (metric[key] !== undefined) {
        this.error(`${path}.${key}`, 'UNSUPPORTED', `${agg} takes start, end, and window, not a field or a whole.`, { got: metric[key] });
      }
    }
    this.dateOrRole(metric, 'start', `${path}.start`, type, 'start', `${agg} needs a start date: set start, or give ${typeName(type)} a start role.`);
    this.dateOrRole(metric, 'end', `${path}.end`, type, 'end', `${agg} needs an end date: set end, or give ${typeName(type)} an end role.`);
    const window = isObject(metric.window) ? metric.window : {};
    for (const key of ['from', 'to'] as const) {
      if (window[key] === undefined) window[key] = DEFAULT_WINDOWS[agg][key];
      else if (!isDateBound(window[key])) {
        this.error(`${path}.window.${key}`, 'SLOT_TYPE', 'A window bound is a date or a date token.', { got: window[key] });
      }
    }
    metric.window = window;
  }

  // --- actions ------------------------------------------------------------

  private writable(path: string, field: CheckerField): boolean {
    const problem = writableProblem(field);
    if (problem) this.error(path, 'ACTION_NOT_WRITABLE', problem, { got: field.key });
    return problem === null;
  }

  private action(path: string, action: Json, type: CheckerRecordType | null, onRecords: boolean): void {
    const kind = action.kind;
    if ((kind === 'edit' || kind === 'set') && !onRecords) {
      this.error(path, 'UNSUPPORTED', `A ${kind} action needs records: put it on a list, table, board, calendar or schedule, or on a record view.`);
      return;
    }
    if (kind === 'edit' && type && Array.isArray(action.fields)) {
      const fields = action.fields;
      fields.forEach((_, index) => {
        const at = `${path}.fields[${index}]`;
        const field = this.fieldIn(fields, index, at, type);
        if (field) this.writable(at, field);
      });
    } else if (kind === 'set' && type) {
      if (isObject(action.set)) action.set = this.setValues(`${path}.set`, type, action.set);
      if (isObject(action.when)) action.when = this.when(`${path}.when`, type, action.when);
    } else if (kind === 'create' && type) {
      this.creatable(path, type);
    } else if (kind === 'run') {
      this.runAction(path, action, type);
    }
  }

  private setValues(path: string, type: CheckerRecordType, values: Json): Json {
    const resolved: Json = {};
    for (const [name, value] of Object.entries(values)) {
      const at = `${path}.${name}`;
      const field = this.field(at, type, name);
      if (!field) {
        resolved[name] = value;
        continue;
      }
      resolved[field.id] = value;
      if (!this.writable(at, field)) continue;
      const token = tokenName(value);
      if (token === 'today' && kindOf(field) !== 'date') {
        this.error(at, 'ACTION_INPUT', `${describeField(field)} is not a date field.`, { got: value });
      } else if (token === 'viewer' && kindOf(field) !== 'user') {
        this.error(at, 'ACTION_INPUT', `${describeField(field)} is not a user field.`, { got: value });
      } else if (token === null && this.isOptionField(field) && typeof value === 'string') {
        if (!findOption(field, value)) {
          const live = (field.options ?? []).filter((o) => !o.retired);
          this.error(at, 'ACTION_INPUT', `${describeField(field)} has no option \`${value}\`.`, {
            got: value,
            accepts: live.map((o) => o.label),
            candidates: suggest(value, live.map((o) => ({ value: o.label, names: optionNames(o) }))),
          });
        } else this.option(at, field, value);
      } else if (token === null) {
        const problem = literalProblem(field, value);
        if (problem) this.error(at, 'ACTION_INPUT', problem, { got: value });
      }
    }
    return resolved;
  }

  private when(path: string, type: CheckerRecordType, when: Json): Json {
    const resolved: Json = {};
    for (const [name, value] of Object.entries(when)) {
      const at = `${path}.${name}`;
      const field = this.field(at, type, name);
      if (!field) {
        resolved[name] = value;
        continue;
      }
      resolved[field.id] = value;
      if (Array.isArray(value)) value.forEach((item, index) => this.literalFits(`${at}[${index}]`, field, item));
      else this.literalFits(at, field, value);
    }
    return resolved;
  }

  private creatable(path: string, type: CheckerRecordType): void {
    if (type.keptBy) {
      const keeper = type.keptBy === 'sync' ? 'a sync' : 'a Function';
      this.error(path, 'ACTION_NOT_WRITABLE', `${type.plural} are kept by ${keeper}, so a page cannot create them.`);
      return;
    }
    for (const field of type.fields) {
      if (field.required && writableProblem(field) !== null) {
        this.error(path, 'ACTION_NOT_WRITABLE', `${typeName(type)} needs ${describeField(field)}, which a page cannot set, so it cannot create ${type.plural} here.`, {
          got: field.key,
        });
      }
    }
  }

  private runAction(path: string, action: Json, type: CheckerRecordType | null): void {
    if (isText(action.skill)) {
      const skill = this.tarvel.skills.find((name) => name === action.skill) ?? this.tarvel.skills.find((name) => name.toLowerCase() === String(action.skill).toLowerCase());
      if (skill) {
        this.deps.add('skills', skill);
        action.skill = skill;
      } else {
        this.error(`${path}.skill`, 'UNKNOWN_SKILL', `No Skill \`${action.skill}\` here.`, {
          got: action.skill,
          candidates: suggest(action.skill, this.tarvel.skills),
        });
      }
    }
    if (!isText(action.function)) return;
    const fn = this.tarvel.functions.find((candidate) => candidate.id === action.function);
    if (!fn) {
      this.error(`${path}.function`, 'ACTION_INPUT', `No Function \`${action.function}\` here.`, {
        got: action.function,
        candidates: suggest(
          action.function,
          this.tarvel.functions.map((f) => ({ value: f.id, names: f.name ? [f.id, f.name] : [f.id] })),
        ),
      });
      return;
    }
    // the definition's reader reports a missing operation
    if (!isText(action.operation)) return;
    const operation = fn.operations.find((op) => op.name === action.operation);
    if (!operation) {
      this.error(`${path}.operation`, 'ACTION_INPUT', `${fn.name || fn.id} has no operation \`${action.operation}\`.`, {
        got: action.operation,
        accepts: fn.operations.map((op) => op.name),
        candidates: suggest(action.operation, fn.operations.map((op) => op.name)),
      });
      return;
    }
    this.deps.add('functions', { functionId: fn.id, operation: operation.name });
    const input = isObject(action.input) ? action.input : {};
    const schema = operation.inputSchema;
    if (schema !== undefined && schema !== null) {
      if (!isObject(schema) || (schema.type !== undefined && schema.type !== 'object')) {
        this.error(`${path}.input`, 'ACTION_INPUT', "This operation's input is not an object, so a page cannot map it.");
        return;
      }
      const required = Array.isArray(schema.required) ? schema.required.filter(isText) : [];
      for (const key of required) {
        if (!(key in input)) this.error(`${path}.input`, 'ACTION_INPUT', `The operation needs \`${key}\`; map it in \`input\`.`, { got: Object.keys(input) });
      }
      const properties = isObject(schema.properties) ? Object.keys(schema.properties) : null;
      if (properties && schema.additionalProperties === false) {
        for (const key of Object.keys(input)) {
          if (!properties.includes(key)) {
            this.error(`${path}.input.${key}`, 'ACTION_INPUT', `The operation takes no \`${key}\`.`, {
              got: key,
              accepts: properties,
              candidates: suggest(key, properties),
            });
          }
        }
      }
    }
    for (const [key, value] of Object.entries(input)) {
      const token = tokenName(value);
      if (token === null || !(token === 'record' || token.startsWith('record.'))) continue;
      const at = `${path}.input.${key}`;
      if (!type) {
        this.error(at, 'RECORD_ONLY', 'The record token is valid only on a record page', { got: token });
      } else if (token.startsWith('record.')) {
        const field = this.field(at, type, token.slice('record.'.length));
        if (field) input[key] = { $: `record.${field.id}` };
      }
    }
  }

  // --- the page -----------------------------------------------------------

  private pageKind(): void {
    const page = this.page;
    if (this.kind === 'route') {
      if (!isText(page.id)) {
        this.error('id', 'SLOT_REQUIRED', 'A route page needs an `id`: its URL slug (lowercase letters, digits, and dashes).');
      } else {
        const id = page.id;
        const taken = (slug: string) =>
          this.tarvel.pages.some((other) => other.slug === slug && other.id !== this.saved?.pageId);
        if (taken(id)) {
          this.error('id', 'SLUG_TAKEN', `Another page here already uses the slug \`${id}\`.`, {
            got: id,
            candidates: [2, 3, 4].map((n) => `${id}-${n}`).filter((slug) => slug.length <= SLUG_MAX && !taken(slug)),
          });
        }
      }
      if (!isText(page.title)) this.error('title', 'SLOT_REQUIRED', 'A route page needs a `title`.');
      if (isObject(page.record)) {
        this.recordType = this.recordTypeAt('record.from', page.record.from);
        if (this.recordType) page.record.from = this.recordType.id;
      }
    } else {
      if (page.for === undefined) {
        this.error('for', 'SLOT_REQUIRED', 'A record view needs `for`: the type it opens (`type:<key>` or an `rtype_` id).', {
          accepts: this.typeRefs(),
        });
      } else {
        this.recordType = this.recordTypeAt('for', page.for);
        if (this.recordType) page.for = this.recordType.id;
      }
      if (page.record !== undefined) {
        this.error('record', 'UNSUPPORTED', 'A record view opens the record it is for; it takes no `record`.');
      }
      if (page.subpages !== undefined) {
        this.error('subpages', 'UNSUPPORTED', 'Only route pages have sub-pages; a record view shows one record.');
      }
      if (page.title === undefined && this.recordType) page.title = this.recordType.singular;
    }
    this.savedKind();
  }

  private savedKind(): void {
    const saved = this.saved;
    if (!saved) return;
    if (saved.kind === 'record') {
      const registered = this.tarvel.recordTypes.find((type) => type.key === saved.forTypeKey);
      if (!registered) {
        this.error('for', 'VIEW_MISMATCH', "This record view's type was deleted, so it cannot be changed. Remove it and make a new view.");
      } else if (this.kind !== 'record') {
        this.error('kind', 'VIEW_MISMATCH', 'This page is a record view; keep `kind: "record"` and its `for`.', { got: this.page.kind });
      } else if (this.recordType && this.recordType !== registered) {
        this.error('for', 'VIEW_MISMATCH', `This view is registered for type:${registered.key}; a record view cannot change its type.`, {
          got: `type:${this.recordType.key}`,
          accepts: [`type:${registered.key}`],
        });
      }
    } else if (this.kind === 'record') {
      this.error('kind', 'VIEW_MISMATCH', 'This page is a route page; keep it a route page, or make a new record view.', { got: this.page.kind });
    }
  }

  private pageFilter(): void {
    const filter = this.page.filter;
    if (!isObject(filter) || !isText(filter.field)) return;
    const name = filter.field;
    const held = this.listTypes.flatMap((type) => {
      const resolution = resolveField(type, name, OPTION_KINDS);
      return resolution.ok ? [{ type, field: resolution.field }] : [];
    });
    if (held.length === 0) {
      const shared = this.listTypes.length === 0 ? [] : this.listTypes[0].fields
        .filter((field) => this.isOptionField(field) && this.listTypes.every((type) => type.fields.some((f) => f.key === field.key)))
        .map((field) => field.key);
      this.error('filter.field', 'UNKNOWN_FIELD', `None of the lists this page reads has a field called ${name}. Name a field they share, such as a place.`, {
        got: name,
        candidates: suggest(name, shared),
      });
      return;
    }
    for (const { field } of held) {
      if (!this.isOptionField(field)) {
        this.error('filter.field', 'SLOT_TYPE', `${describeField(field)} is not an option field; the page filter picks one option.`, { got: name });
        return;
      }
      this.useField('filter.field', field, null);
    }
  }

  run(): void {
    this.pageKind();
    if (isObject(this.page.sources)) {
      for (const name of Object.keys(this.page.sources)) this.namedSource(name);
    }
    if (Array.isArray(this.page.modules)) {
      this.page.modules.forEach((module, index) => isObject(module) && this.module(`modules[${index}]`, module));
    }
    this.pageFilter();
    this.page.kind = this.kind;
  }
}

// `definition` is walked on a copy: the answer's page is that copy resolved.
export function checkAgainstTarvel(definition: unknown, tarvel: CheckerTarvel, saved: SavedPage | null = null): TarvelCheck {
  if (!isObject(definition)) return { findings: [], page: null, dependencies: null };
  const page = structuredClone(definition);
  const checker = new Checker(tarvel, page, saved);
  checker.run();
  const failed = checker.findings.some((finding) => finding.severity === 'error');
  return {
    findings: checker.findings,
    page: failed ? null : (page as ResolvedPage),
    dependencies: failed ? null : checker.deps.value,
  };
}
