// A tarvel's Apps & Themes home: its Apps, canvases and themes as cards in
// sections, filtered, searched and sorted, and the automation sections
// reached from the section menu. "New" runs the tarvel's own create
// commands where there are some.
import { useEffect, useMemo, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link, useLocation, useNavigate } from 'react-router';
import type { Environment } from 'relay-runtime';
import { themeEditorPath } from '@data/navigation/index.ts';
import { newArtifactLink, useTarvelCommandHandlers } from '@features/common/commands/index.ts';
import { Alert, Badge, Button, DropdownMenu, EmptyState, Input, Popover, Select, Spinner } from '@ground/kit/index.ts';
import { newThemePath } from '@features/work/new-artifact/index.ts';
import {
  entriesOf,
  homeSections,
  itemPath,
  NEW_ENTRIES,
  runFacts,
  SECTION_CHOICES,
  shownParts,
  SORTS,
  TYPE_FILTERS,
  typeFilterFrom,
  type HomeItem,
  type HomeSort,
  type NewKind,
  type SectionChoice,
  type TypeFilter,
} from './rules.ts';
import { readAppsHome, type AppsHomeData } from './service.ts';
import './home.css';

export interface AppsHomeProps {
  tarvelId: string;
  workspace: string;
  // The tarvel's own link ("/acme/tarvels/launch-plan").
  tarvelLink: string;
  // The clock the cards' "Last run" reads.
  now?: () => number;
}

type Load = { state: 'loading' } | { state: 'failed' } | { state: 'ready'; data: AppsHomeData };

function Card({ item, workspace, now }: { item: HomeItem; workspace: string; now: number }) {
  const facts = runFacts(item, now);
  return (
    <li className="apps-home-card" data-kind={item.kind}>
      <Link to={itemPath(workspace, item, themeEditorPath)}>
        <span className="apps-home-card-title">{item.title}</span>
        {item.isDraft ? <Badge variant="outline">Draft</Badge> : null}
      </Link>
      {item.description ? <p className="apps-home-card-description">{item.description}</p> : null}
      {facts.length > 0 ? (
        <p className="apps-home-card-facts">
          {facts.map((fact) => (
            <span key={fact} data-fact={fact === 'Open to try it' ? 'hint' : undefined}>
              {fact}
            </span>
          ))}
        </p>
      ) : null}
    </li>
  );
}

function NewMenu({ onPick }: { onPick: (kind: NewKind) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen} label="New" align="end" trigger={<Button size="sm">New</Button>}>
      <ul className="apps-home-new">
        {NEW_ENTRIES.map((entry) => (
          <li key={entry.kind}>
            <button
              type="button"
              onClick={() => {
                setOpen(false);
                onPick(entry.kind);
              }}
            >
              <span className="apps-home-new-label">{entry.label}</span>
              <span className="apps-home-new-description">{entry.description}</span>
            </button>
          </li>
        ))}
      </ul>
    </Popover>
  );
}

export function AppsHome({ tarvelId, workspace, tarvelLink, now = Date.now }: AppsHomeProps) {
  const environment = useRelayEnvironment() as Environment;
  const location = useLocation();
  const navigate = useNavigate();
  const handlers = useTarvelCommandHandlers();
  const [load, setLoad] = useState<Load>({ state: 'loading' });
  const [generation, setGeneration] = useState(0);
  const [filter, setFilter] = useState<TypeFilter>(() => typeFilterFrom(location.search));
  const [search, setSearch] = useState('');
  const [sort, setSort] = useState<HomeSort>('updated');
  const [section, setSection] = useState<SectionChoice>('apps');
  useEffect(() => {
    let live = true;
    readAppsHome(environment, tarvelId).then(
      (data) => live && setLoad({ state: 'ready', data }),
      () => live && setLoad({ state: 'failed' }),
    );
    return () => {
      live = false;
    };
  }, [environment, tarvelId, generation]);
  const items = load.state === 'ready' ? load.data.items : [];
  const sections = useMemo(() => homeSections(items, { filter, search, sort }), [items, filter, search, sort]);
  const parts = shownParts(section);
  const clock = now();
  const own = handlers && handlers.tarvelId === tarvelId ? handlers.createItem : undefined;
  const pick = (kind: NewKind) => {
    if (kind === 'app') return own ? own('app') : void navigate(newArtifactLink(workspace, 'app', tarvelId, crypto.randomUUID()));
    if (kind === 'theme') return own ? own('theme') : void navigate(newThemePath(workspace, tarvelId));
    // Bots, tools and adapters are made on the tarvel's automation and connections pages.
    navigate(tarvelLink + (kind === 'adapter' ? '/connections' : '/automation'));
  };
  const sectionLabel = SECTION_CHOICES.find((c) => c.value === section)!.label;
  return (
    <section className="apps-home" aria-label="Apps & Themes">
      <header className="apps-home-header">
        <h2>Apps &amp; Themes</h2>
        <DropdownMenu
          label="Apps sections"
          align="start"
          trigger={
            <Button variant="outline" size="sm" aria-label={'Apps sections: ' + sectionLabel}>
              {sectionLabel}
            </Button>
          }
          entries={SECTION_CHOICES.map((c) => ({ kind: 'check' as const, id: c.value, label: c.label, checked: c.value === section, onSelect: () => setSection(c.value) }))}
        />
        <NewMenu onPick={pick} />
      </header>
      {load.state === 'loading' ? <Spinner /> : null}
      {load.state === 'failed' ? (
        <Alert variant="destructive" title="Apps and themes could not be loaded. Try again.">
          <Button size="sm" variant="outline" onClick={() => setGeneration((n) => n + 1)}>
            Try again
          </Button>
        </Alert>
      ) : null}
      {load.state === 'ready' && parts.apps ? (
        <div className="apps-home-apps">
          <div className="apps-home-controls">
            <Select label="Filter apps by type" value={filter} options={[...TYPE_FILTERS]} onValueChange={(v) => setFilter(v as TypeFilter)} />
            <Input type="search" aria-label="Find apps and themes" placeholder="Find apps and themes" value={search} onChange={(e) => setSearch(e.target.value)} />
            <Select label="Sort apps" value={sort} options={[...SORTS]} onValueChange={(v) => setSort(v as HomeSort)} />
          </div>
          {sections.length === 0 ? <EmptyState title={items.length === 0 ? 'No apps or themes yet' : 'No apps or themes match'} /> : null}
          {sections.map((s) => (
            <section key={s.kind} className="apps-home-section" aria-label={s.label}>
              <h3>{s.label}</h3>
              <ul className="apps-home-cards">
                {s.items.map((item) => (
                  <Card key={item.id} item={item} workspace={workspace} now={clock} />
                ))}
              </ul>
            </section>
          ))}
        </div>
      ) : null}
      {load.state === 'ready'
        ? parts.sections.map((s) => {
            const entries = entriesOf(load.data.entries, s.key);
            return (
              <section key={s.key} className="apps-home-section" aria-label={s.label}>
                <h3>{s.label}</h3>
                {s.description ? <p className="apps-home-section-description">{s.description}</p> : null}
                {entries.length === 0 ? (
                  <EmptyState title={'No ' + s.label.toLowerCase() + ' yet'} />
                ) : (
                  <ul className="apps-home-entries">
                    {entries.map((e) => (
                      <li key={e.id}>
                        <Link to={`/${workspace}/artifacts/${encodeURIComponent(e.id)}`}>{e.title}</Link>
                        {e.description ? <span className="apps-home-card-description"> {e.description}</span> : null}
                        {e.needsSecret ? (
                          <>
                            <Badge variant="destructive">Needs a secret</Badge>
                            <Button asChild size="xs" variant="outline">
                              <Link to={`/${workspace}/artifacts/${encodeURIComponent(e.id)}`}>Set secrets</Link>
                            </Button>
                          </>
                        ) : null}
                      </li>
                    ))}
                  </ul>
                )}
              </section>
            );
          })
        : null}
    </section>
  );
}
