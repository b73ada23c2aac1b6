// A tarvel's skills, most used first, and the skills every tarvel has.
import { Link } from 'react-router';
import { usageLine } from './grades.ts';
import './guidance.css';

export interface SkillsListItem {
  id: string;
  title: string;
  description: string | null;
  // Unknown where the page has no use counts: then no usage line, rather
  // than one that says "Not used lately" of a skill in use.
  usesThisWeek?: number;
  usesInTwoWeeks?: number;
  // Where the skill's page is, when it has one.
  to?: string;
}

export interface SkillsListProps {
  skills: readonly SkillsListItem[];
  builtIn: readonly SkillsListItem[];
  failed?: boolean;
}

export function SkillsList({ skills, builtIn, failed = false }: SkillsListProps) {
  const mostUsed = [...skills].sort((a, b) => (b.usesThisWeek ?? 0) - (a.usesThisWeek ?? 0) || (b.usesInTwoWeeks ?? 0) - (a.usesInTwoWeeks ?? 0) || a.title.localeCompare(b.title));
  return (
    <div className="guidance">
      <section className="guidance-section" aria-labelledby="guidance-tarvel-skills">
        <h3 id="guidance-tarvel-skills">This Tarvel's Skills</h3>
        <p className="guidance-muted">A Skill is a procedure your AI runs when you type its name, like /tarvels-work. Skills this Tarvel makes show here, most used first.</p>
        {failed ? <p role="alert">Couldn’t load this Tarvel’s Skills.</p> : <Items items={mostUsed} />}
      </section>
      <section className="guidance-section" aria-labelledby="guidance-built-in-skills">
        <h3 id="guidance-built-in-skills">Built into every Tarvel</h3>
        <Items items={builtIn} />
      </section>
    </div>
  );
}

function Items({ items }: { items: readonly SkillsListItem[] }) {
  return (
    <ul>
      {items.map((s) => (
        <li key={s.id}>
          <p>{s.to ? <Link to={s.to}>{s.title}</Link> : s.title}</p>
          {s.description ? <p className="guidance-muted">{s.description}</p> : null}
          {s.usesThisWeek !== undefined ? <p className="guidance-muted">{usageLine(s.usesThisWeek, s.usesInTwoWeeks ?? 0)}</p> : null}
        </li>
      ))}
    </ul>
  );
}
