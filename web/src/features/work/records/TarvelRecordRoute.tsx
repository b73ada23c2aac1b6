// A table row's page inside its tarvel: the record in its type's view or in
// the standard one, its keeper, its edit form and its discussion.
import './records.css';
import { useCallback, useEffect, useRef, useState } from 'react';
import { Link, useParams, useSearchParams } from 'react-router';
import { tarvelPath } from '@data/navigation/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { Button } from '@ground/kit/index.ts';
import { RecordViewPage } from '@features/work/pages/index.ts';
import { EditRecordForm } from './EditRecordForm.tsx';
import { RecordDiscussion } from './RecordDiscussion.tsx';
import { RecordLink } from './RecordLink.tsx';
import { RecordSyncs } from './RecordSyncs.tsx';
import { chosenView, fieldText, keeperLine, RECORD_TEXTS, ROLE_LABELS, summaryOf, type RecordViewKind } from './record-view.ts';
import { useRecordsService, type RecordsService } from './services.ts';
import type { RecordField, TarvelRecord } from './types.ts';
import { useRecordSave } from './useRecordSave.ts';

type Load = { state: 'loading' } | { state: 'missing' } | { state: 'error' } | { state: 'ready'; record: TarvelRecord };

export function TarvelRecordRoute() {
  const { rowId = '' } = useParams();
  return <RecordPage key={rowId} rowId={rowId} />;
}

// Only the newest load's answer is shown; a failed reload keeps the record.
function useRecordLoad(service: RecordsService, rowId: string) {
  const [load, setLoad] = useState<Load>({ state: 'loading' });
  const generation = useRef(0);
  const reload = useCallback(async () => {
    const mine = ++generation.current;
    try {
      const record = await service.loadRecord(rowId);
      if (mine === generation.current) setLoad(record ? { state: 'ready', record } : { state: 'missing' });
    } catch {
      if (mine === generation.current) setLoad((was) => (was.state === 'ready' ? was : { state: 'error' }));
    }
  }, [service, rowId]);
  useEffect(() => {
    void reload();
    return () => void generation.current++;
  }, [reload]);
  const retry = useCallback(() => {
    setLoad({ state: 'loading' });
    void reload();
  }, [reload]);
  return { load, reload, retry };
}

function RecordPage({ rowId }: { rowId: string }) {
  const route = useTarvelRoute();
  const service = useRecordsService();
  const base = '/' + route.workspace + tarvelPath(route.tarvel.routeName);
  const { load, reload, retry } = useRecordLoad(service, rowId);
  const saving = useRecordSave(service, reload);
  const [params, setParams] = useSearchParams();

  if (load.state === 'loading') return <p className="record-page__note" role="status">{RECORD_TEXTS.loading}</p>;
  if (load.state === 'missing')
    return (
      <div className="record-page record-page--missing" role="alert">
        <h2>{RECORD_TEXTS.missingTitle}</h2>
        <p>{RECORD_TEXTS.missingBody}</p>
        <Link to={`${base}/types/work`}>{RECORD_TEXTS.backToMemory}</Link>
      </div>
    );
  if (load.state === 'error')
    return (
      <div className="record-page record-page--error" role="alert">
        <p>{RECORD_TEXTS.loadFailed}</p>
        <Button size="sm" variant="outline" onClick={retry}>
          {RECORD_TEXTS.retry}
        </Button>
      </div>
    );

  const record = load.record;
  const summary = summaryOf(record);
  const view = chosenView(params.get('view'), record);
  const keeper = keeperLine(record.recordType);
  const form = record.editForm;
  const choose = (next: RecordViewKind) =>
    setParams(
      (p) => {
        const out = new URLSearchParams(p);
        out.set('view', next);
        return out;
      },
      { replace: true },
    );

  return (
    <article className="record-page" data-record-id={record.id}>
      <nav className="record-page__crumbs" aria-label="Record breadcrumbs">
        <Link to={base}>{record.tarvelName ?? route.tarvel.name}</Link>
        {record.datatable?.name ? <> › {record.datatable.name}</> : null} › <span>{summary.title}</span>
      </nav>
      <header className="record-page__header">
        <h1>{summary.title}</h1>
        {record.webUrl ? <RecordLink url={record.webUrl}>{RECORD_TEXTS.openOnWeb}</RecordLink> : null}
        {form && !saving.formOpen && (
          <Button size="sm" variant="outline" onClick={saving.open}>
            {`Edit ${summary.title}`}
          </Button>
        )}
      </header>
      {keeper && <p className="record-page__keeper">{keeper}</p>}
      {saving.status && (
        <div className="record-page__status" role="status" data-tone={saving.status.tone}>
          <span>{saving.status.text}</span>
          {saving.status.receiptId && (
            <Button size="xs" variant="outline" onClick={() => void saving.undo()}>
              {RECORD_TEXTS.undo}
            </Button>
          )}
        </div>
      )}
      {form && saving.formOpen && (
        // A reloaded form (a newer revision) starts from the stored values.
        <EditRecordForm
          key={form.record.revision}
          title={summary.title}
          form={form}
          notice={saving.notice}
          onSave={(values) => void saving.save(form, values)}
          onCancel={saving.close}
        />
      )}
      <div className="record-page__views" role="group" aria-label="Views">
        {record.recordViewRevisionId !== null && (
          <Button size="sm" variant={view === 'registered' ? 'secondary' : 'ghost'} aria-pressed={view === 'registered'} onClick={() => choose('registered')}>
            {RECORD_TEXTS.registeredView}
          </Button>
        )}
        <Button size="sm" variant={view === 'fields' ? 'secondary' : 'ghost'} aria-pressed={view === 'fields'} onClick={() => choose('fields')}>
          {RECORD_TEXTS.standardView}
        </Button>
      </div>
      {view === 'registered' ? (
        <RecordViewPage
          recordId={record.id}
          recordType={record.recordType}
          fallback={
            <p className="record-page__note" data-view="registered">
              {RECORD_TEXTS.registeredViewOpens}
            </p>
          }
        />
      ) : (
        <StandardView record={record} summary={summary} />
      )}
      {record.recordType?.keptBy === 'sync' && <RecordSyncs recordTypeId={record.recordType.id} service={service} />}
      <RecordDiscussion rowId={record.id} replies={record.replies} service={service} />
    </article>
  );
}

function FieldValue({ field }: { field: RecordField }) {
  const text = fieldText(field);
  return field.readable && field.display ? <RecordLink url={field.targetUrl}>{text}</RecordLink> : <>{text}</>;
}

function StandardView({ record, summary }: { record: TarvelRecord; summary: ReturnType<typeof summaryOf> }) {
  return (
    <div data-view="fields">
      <p className="record-page__note">{RECORD_TEXTS.standardViewNote}</p>
      <section className="record-page__section" aria-label="Summary">
        <h2>{summary.title}</h2>
        {summary.byRole.length > 0 && (
          <dl className="record-page__fields">
            {summary.byRole.map(({ role, field }) => (
              <div key={role} data-role={role} style={{ display: 'contents' }}>
                <dt>{ROLE_LABELS[role]}</dt>
                <dd>
                  <FieldValue field={field} />
                </dd>
              </div>
            ))}
          </dl>
        )}
      </section>
      <section className="record-page__section" aria-label="Fields">
        <h3>{RECORD_TEXTS.fieldsTitle}</h3>
        {summary.restNote ? (
          <p className="record-page__empty">{summary.restNote}</p>
        ) : (
          <dl className="record-page__fields">
            {summary.rest.map((field) => (
              <div key={field.columnId} data-column-id={field.columnId} style={{ display: 'contents' }}>
                <dt>{field.name}</dt>
                <dd>
                  <FieldValue field={field} />
                </dd>
              </div>
            ))}
          </dl>
        )}
      </section>
      {record.reverseRelations.length > 0 && (
        <section className="record-page__section" aria-label={RECORD_TEXTS.linkedHere}>
          <h3>{RECORD_TEXTS.linkedHere}</h3>
          <ul>
            {record.reverseRelations.map((r) => (
              <li key={`${r.rowId}:${r.fieldName}`}>
                <RecordLink url={r.targetUrl}>{r.title || RECORD_TEXTS.untitled}</RecordLink> · {r.datatableName} · Through {r.fieldName}
              </li>
            ))}
          </ul>
        </section>
      )}
    </div>
  );
}
