// The schema tab: the columns in their order (drag to reorder), each
// renamed, retyped, given options, made required or deleted under the
// service's review; a new column; and what depends on the schema.
import { closestCenter, DndContext, KeyboardSensor, PointerSensor, useSensor, useSensors, type DragEndEvent } from '@dnd-kit/core';
import { arrayMove, SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { CSS as DndCSS } from '@dnd-kit/utilities';
import { useState } from 'react';
import { GripVertical } from 'lucide-react';
import { Badge, Button, Dialog, FormField, Input, Select, Switch, TextArea } from '@ground/kit/index.ts';
import { optionsOf, parseOptions } from './cells.ts';
import type { ColumnActions } from './column-actions.ts';
import { COLUMN_KINDS, isChoiceKind, kindLabel, kindOf } from './kinds.ts';
import { TEXT } from './texts.ts';
import type { Datatable, DatatableColumn } from './types.ts';

const KIND_OPTIONS = COLUMN_KINDS.map(([value, label]) => ({ value, label }));

export function SchemaTab({ table, actions, showDependencies = true }: { table: Datatable; actions: ColumnActions; showDependencies?: boolean }) {
  const [order, setOrder] = useState<string[] | null>(null);
  const columns = order ? order.map((id) => table.columns.find((c) => c.id === id)).filter((c): c is DatatableColumn => c !== undefined) : table.columns;
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 4 } }), useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }));

  const onDragEnd = (event: DragEndEvent) => {
    const ids = columns.map((c) => c.id);
    const from = ids.indexOf(String(event.active.id));
    const to = event.over ? ids.indexOf(String(event.over.id)) : -1;
    if (from < 0 || to < 0 || from === to) return;
    const next = arrayMove(ids, from, to);
    setOrder(next);
    void actions.reorder(next).finally(() => setOrder(null));
  };

  return (
    <div className="dt-schema">
      <div className="dt-toolbar">
        <AddColumnDialog actions={actions} />
      </div>
      <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
        <SortableContext items={columns.map((c) => c.id)} strategy={verticalListSortingStrategy}>
          <ol className="dt-schema-columns" aria-label="Columns">
            {columns.map((column, index) => (
              <SchemaColumn key={column.id} column={column} position={index + 1} actions={actions} />
            ))}
          </ol>
        </SortableContext>
      </DndContext>
      {showDependencies ? <SchemaDependencies table={table} /> : null}
    </div>
  );
}

function SchemaColumn({ column, position, actions }: { column: DatatableColumn; position: number; actions: ColumnActions }) {
  const sort = useSortable({ id: column.id });
  const [name, setName] = useState<string | null>(null);
  const [options, setOptions] = useState<string | null>(null);
  const [description, setDescription] = useState<string | null>(null);
  const kind = kindOf(column.columnType);
  const rename = async () => {
    const next = (name ?? '').trim();
    if (next === '' || next === column.name) return setName(null);
    if (await actions.rename(column, next)) setName(null);
  };
  return (
    <li
      ref={sort.setNodeRef}
      style={{ transform: DndCSS.Transform.toString(sort.transform), transition: sort.transition }}
      className="dt-schema-column"
      data-column-id={column.id}
      aria-label={column.name}
    >
      <button type="button" className="dt-drag" aria-label={'Move ' + column.name} {...sort.attributes} {...sort.listeners}>
        <GripVertical aria-hidden="true" />
      </button>
      <span className="dt-position">Position {position}</span>
      {name === null ? (
        <button type="button" className="dt-column-name" onClick={() => setName(column.name)} aria-label={'Rename ' + column.name}>
          {column.name}
        </button>
      ) : (
        <form
          className="dt-inline-form"
          onSubmit={(event) => {
            event.preventDefault();
            void rename();
          }}
        >
          <Input aria-label="Column name" autoFocus value={name} onChange={(e) => setName(e.target.value)} onKeyDown={(e) => e.key === 'Escape' && setName(null)} />
          <Button type="submit" size="sm">
            Rename
          </Button>
        </form>
      )}
      <Select label={'Kind of ' + column.name} value={KIND_OPTIONS.some((o) => o.value === kind) ? kind : undefined} placeholder={kindLabel(column.columnType)} onValueChange={(next) => void actions.changeKind(column, next)} options={KIND_OPTIONS} />
      <Badge variant={column.required ? 'default' : 'outline'}>{column.required ? TEXT.required : TEXT.optional}</Badge>
      <Switch label={'Required ' + column.name} checked={column.required === true} onCheckedChange={(on) => void actions.setDetails(column, { required: on })} />
      {isChoiceKind(kind) ? (
        options === null ? (
          <button type="button" className="dt-options" onClick={() => setOptions(optionsOf(column.config).join(', '))} aria-label={'Options of ' + column.name}>
            {optionsOf(column.config).join(', ') || 'No options'}
          </button>
        ) : (
          <form
            className="dt-inline-form"
            onSubmit={(event) => {
              event.preventDefault();
              void actions.setOptions(column, parseOptions(options)).then((sent) => sent && setOptions(null));
            }}
          >
            <TextArea aria-label="Options" value={options} placeholder={TEXT.optionsPlaceholder} onChange={(e) => setOptions(e.target.value)} />
            <Button type="submit" size="sm">
              Save options
            </Button>
            <Button type="button" size="sm" variant="ghost" onClick={() => setOptions(null)}>
              Cancel
            </Button>
          </form>
        )
      ) : null}
      <Input
        aria-label={'Description of ' + column.name}
        placeholder={TEXT.columnDescription}
        value={description ?? column.description ?? ''}
        onChange={(e) => setDescription(e.target.value)}
        onBlur={() => {
          if (description !== null && description.trim() !== (column.description ?? '')) void actions.setDetails(column, { description: description.trim() }).then(() => setDescription(null));
          else setDescription(null);
        }}
      />
      <Button variant="ghost" size="sm" onClick={() => void actions.remove(column)} aria-label={'Delete ' + column.name}>
        Delete
      </Button>
    </li>
  );
}

function AddColumnDialog({ actions }: { actions: ColumnActions }) {
  const [open, setOpen] = useState(false);
  const [name, setName] = useState('');
  const [kind, setKind] = useState('text');
  const [options, setOptions] = useState('');
  const reset = () => {
    setName('');
    setKind('text');
    setOptions('');
  };
  return (
    <Dialog
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (!next) reset();
      }}
      trigger={<Button size="sm">{TEXT.addColumn}</Button>}
      title={TEXT.addColumn}
      description={TEXT.addColumnDetail}
    >
      <form
        className="dt-form"
        onSubmit={(event) => {
          event.preventDefault();
          if (name.trim() === '') return;
          const input = { name: name.trim(), columnType: kind, ...(isChoiceKind(kind) ? { config: { options: parseOptions(options) } } : {}) };
          void actions.add(input).then((added) => {
            if (!added) return;
            setOpen(false);
            reset();
          });
        }}
      >
        <FormField label="Name">{(ids) => <Input {...ids} value={name} onChange={(e) => setName(e.target.value)} autoFocus />}</FormField>
        <FormField label="Kind">{() => <Select label="Kind" value={kind} onValueChange={setKind} options={KIND_OPTIONS} />}</FormField>
        {isChoiceKind(kind) ? (
          <FormField label="Options" hint={TEXT.optionsHint}>
            {(ids) => <TextArea {...ids} value={options} placeholder={TEXT.optionsPlaceholder} onChange={(e) => setOptions(e.target.value)} />}
          </FormField>
        ) : null}
        <Button type="submit" disabled={name.trim() === ''}>
          {TEXT.addColumn}
        </Button>
      </form>
    </Dialog>
  );
}

function SchemaDependencies({ table }: { table: Datatable }) {
  const apps = table.schemaDependencies?.apps ?? [];
  const related = table.schemaDependencies?.relatedTables ?? [];
  return (
    <section className="dt-dependencies" aria-label={TEXT.dependencies}>
      <h3>{TEXT.dependencies}</h3>
      <h4>{TEXT.usedByApps}</h4>
      {apps.length === 0 ? (
        <p>{TEXT.noApps}</p>
      ) : (
        <ul>
          {apps.map((app) => (
            <li key={app.appId + (app.publicationId ?? '')}>
              <span>{app.appTitle ?? app.appId}</span>
              {app.publicationNumber !== null ? <span> · Release {app.publicationNumber}</span> : null}
              {app.modelKey ? <span> · {app.modelKey}</span> : null}{' '}
              <Badge variant={app.status === 'repair_required' ? 'destructive' : 'secondary'}>{app.status === 'repair_required' ? TEXT.repairRequired : TEXT.compatible}</Badge>
              {app.status === 'repair_required' && app.repairReason ? <p className="dt-hint">{app.repairReason}</p> : null}
            </li>
          ))}
        </ul>
      )}
      <h4>{TEXT.referencedBy}</h4>
      {related.length === 0 ? (
        <p>No other table links to this one.</p>
      ) : (
        <ul>
          {related.map((link) => (
            <li key={link.datatableId + link.columnId}>
              {link.datatableName ?? link.datatableId} · {link.fieldName ?? link.fieldKey ?? link.columnId}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
