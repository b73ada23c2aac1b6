// The modules of one record and of words: fields, text, banner, capture
// and a module of actions alone.
import { useState, type CSSProperties, type FormEvent } from 'react';
import { useFileUrl } from '@features/conversation/attachments/index.ts';
import { MarkdownView } from '@features/conversation/message-content/index.ts';
import { Button, Input } from '@ground/kit/index.ts';
import { readRecordData, type PageRecord } from './data.ts';
import { Empty, LoadFailed, hasActions, text, textList, type BodyProps } from './common.tsx';
import { displayValue, fieldValue } from './values.ts';

export const EMPTY_NOTE_TEXT = 'This note is empty.';
export const NO_RECORD_TEXT = "This shows a record's fields on its record page.";
export const NOT_APPLIED_TEXT = 'Actions run once this page is applied.';
export const CAPTURE_MAX = 500;

// A module that reads nothing of its own shows the page's record.
const ownRecord = (data: unknown) => (data === undefined || data === null ? { state: 'ready' as const, record: null } : readRecordData(data));

// The actions of a module about the page's own record: its record actions
// on that record, beside its module actions.
function PageRecordActions({ module, record, context }: { module: BodyProps['module']; record: PageRecord | null; context: BodyProps['context'] }) {
  return (
    <>
      {context.renderActions({ module, record: null })}
      {record && context.renderActions({ module, record })}
    </>
  );
}

export function FieldsBody({ module, data, context }: BodyProps) {
  const read = ownRecord(data);
  if (!read) return <LoadFailed />;
  const record = read.record ?? context.record ?? null;
  if (!record) return <Empty text={NO_RECORD_TEXT} />;
  const keys = textList(module.fields, 40);
  const shown = keys.length > 0 ? keys : Object.keys(record.values);
  return (
    <>
      {hasActions(module) && (
        <div className="pm-module-actions">
          <PageRecordActions module={module} record={record} context={context} />
        </div>
      )}
      <dl className="pm-fields">
        {shown.map((key) => (
          <div key={key} data-field={key}>
            <dt>{read.labels?.[key] ?? key}</dt>
            <dd>{displayValue(fieldValue(record, key), context.timeZone) || '—'}</dd>
          </div>
        ))}
      </dl>
    </>
  );
}

export function TextBody({ module }: BodyProps) {
  const source = typeof module.markdown === 'string' ? module.markdown : '';
  if (source.trim() === '') return <Empty text={EMPTY_NOTE_TEXT} />;
  return (
    <div className="pm-text">
      <MarkdownView source={source} />
    </div>
  );
}

// A banner's title or text: written out, or a record field token
// ({"$": "record.<field>"}) read from the page's record.
export function bannerText(value: unknown, record: PageRecord | null, timeZone: string): string | null {
  if (typeof value === 'string') return value === '' ? null : value;
  if (typeof value !== 'object' || value === null) return null;
  const token = (value as Record<string, unknown>).$;
  if (typeof token !== 'string' || !token.startsWith('record.') || !record) return null;
  const path = token.slice('record.'.length);
  const read = path === 'title' && !(path in record.values) ? record.title : fieldValue(record, path);
  return displayValue(read, timeZone) || null;
}

const HEIGHTS: Record<string, string> = { short: '8rem', medium: '13rem', tall: '20rem' };
const FOCUS: Record<string, string> = { center: 'center', top: 'center top', bottom: 'center bottom', left: 'left center', right: 'right center' };

export function BannerBody({ module, data, context }: BodyProps) {
  // A banner needs no answer of its own: its tokens read the page's record.
  const read = ownRecord(data);
  const image = text(module.image);
  const url = useFileUrl(image);
  if (!read) return <LoadFailed />;
  const record = read.record ?? context.record ?? null;
  // Its one `action` runs like any of its `actions`.
  const actions = [...(Array.isArray(module.actions) ? module.actions : []), ...(module.action !== undefined ? [module.action] : [])];
  const title = bannerText(module.title, record, context.timeZone);
  const body = bannerText(module.text, record, context.timeZone);
  const layout = module.layout === 'left' || module.layout === 'right' ? module.layout : 'behind';
  const height = HEIGHTS[typeof module.height === 'string' ? module.height : ''] ?? HEIGHTS.medium!;
  const focus = FOCUS[typeof module.focus === 'string' ? module.focus : ''] ?? 'center';
  const style = { '--pm-banner-height': height, '--pm-banner-focus': focus } as CSSProperties;
  return (
    <div className="pm-banner" data-layout={layout} data-has-image={url ? true : undefined} style={style}>
      {url && <img className="pm-banner-image" src={url} alt={text(module.alt) ?? ''} />}
      <div className="pm-banner-words">
        {title && <h2>{title}</h2>}
        {body && <p>{body}</p>}
        {actions.length > 0 && (
          <div className="pm-module-actions">
            <PageRecordActions module={{ ...module, actions }} record={record} context={context} />
          </div>
        )}
      </div>
    </div>
  );
}

export function CaptureBody({ module, context }: BodyProps) {
  const [value, setValue] = useState('');
  const [busy, setBusy] = useState(false);
  const [problem, setProblem] = useState<string | null>(null);
  const onCapture = context.onCapture;
  const off = !context.applied || !onCapture;
  const submit = (e: FormEvent) => {
    e.preventDefault();
    const words = value.trim();
    if (off || busy || words === '') return;
    setBusy(true);
    setProblem(null);
    onCapture({ module, text: words.slice(0, CAPTURE_MAX) })
      .then(() => setValue(''))
      .catch((error: unknown) => setProblem(error instanceof Error && error.message ? error.message : 'Couldn’t add this.'))
      .finally(() => setBusy(false));
  };
  return (
    <form className="pm-capture" onSubmit={submit} title={!context.applied ? NOT_APPLIED_TEXT : undefined}>
      <Input
        aria-label={text(module.placeholder) ?? 'Add'}
        placeholder={text(module.placeholder) ?? undefined}
        value={value}
        maxLength={CAPTURE_MAX}
        disabled={off || busy}
        onChange={(e) => setValue(e.target.value)}
      />
      <Button type="submit" size="sm" disabled={off || busy || value.trim() === ''}>
        Add
      </Button>
      {problem && (
        <p className="pm-error" role="alert">
          {problem}
        </p>
      )}
    </form>
  );
}

export function ActionsBody({ module, context }: BodyProps) {
  return (
    <div className="pm-module-actions">
      <PageRecordActions module={module} record={context.record ?? null} context={context} />
    </div>
  );
}
