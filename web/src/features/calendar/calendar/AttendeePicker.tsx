// Choosing attendees: the account's people, filtered as one types, and (when
// guests are allowed) outside guests by e-mail address.
import { X } from 'lucide-react';
import { useEffect, useMemo, useState, type KeyboardEvent } from 'react';
import { Button, Input } from '@ground/kit/index.ts';
import { addGuest, isEmailAddress, normaliseEmail, type FormMode, type Guest, type PickedUser } from './event-form.ts';
import type { AttendeeUser } from './services.ts';

export interface AttendeePickerProps {
  mode: FormMode;
  attendees: PickedUser[];
  guests: Guest[];
  allowGuests: boolean;
  fetchUsers: (query: string, limit: number) => Promise<AttendeeUser[]>;
  fetchExternalUsers?: (query: string, limit: number) => Promise<{ email: string; displayName: string | null }[]>;
  onChange: (next: { attendees: PickedUser[]; guests: Guest[] }) => void;
}

type Suggestion = { kind: 'user'; user: AttendeeUser } | { kind: 'guest'; email: string; displayName: string | null; isNew: boolean };

export function AttendeePicker({ mode, attendees, guests, allowGuests, fetchUsers, fetchExternalUsers, onChange }: AttendeePickerProps) {
  const [users, setUsers] = useState<AttendeeUser[]>([]);
  const [text, setText] = useState('');
  const [external, setExternal] = useState<{ email: string; displayName: string | null }[]>([]);
  const [active, setActive] = useState(0);
  const [open, setOpen] = useState(false);
  const [message, setMessage] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    fetchUsers('', 100).then((list) => live && setUsers(list), () => undefined);
    return () => {
      live = false;
    };
  }, [fetchUsers]);

  useEffect(() => {
    if (!allowGuests || !fetchExternalUsers || text.trim() === '') return setExternal([]);
    let live = true;
    fetchExternalUsers(text.trim(), 20).then((list) => live && setExternal(list), () => undefined);
    return () => {
      live = false;
    };
  }, [allowGuests, fetchExternalUsers, text]);

  const suggestions = useMemo<Suggestion[]>(() => {
    const q = text.trim().toLowerCase();
    const chosen = new Set(attendees.map((a) => a.id));
    const guestEmails = new Set(guests.map((g) => normaliseEmail(g.email)));
    const list: Suggestion[] = users
      .filter((u) => !chosen.has(u.id) && (q === '' || (u.displayName ?? '').toLowerCase().includes(q) || (u.email ?? '').toLowerCase().includes(q)))
      .map((user) => ({ kind: 'user', user }));
    if (allowGuests) {
      for (const e of external) if (!guestEmails.has(normaliseEmail(e.email))) list.push({ kind: 'guest', email: e.email, displayName: e.displayName, isNew: false });
      if (isEmailAddress(text) && !guestEmails.has(normaliseEmail(text)) && !external.some((e) => normaliseEmail(e.email) === normaliseEmail(text))) {
        list.push({ kind: 'guest', email: text.trim(), displayName: null, isNew: true });
      }
    }
    return list;
  }, [users, text, attendees, guests, external, allowGuests]);

  const pick = (s: Suggestion) => {
    if (s.kind === 'user') {
      onChange({ attendees: [...attendees, { id: s.user.id, displayName: s.user.displayName }], guests });
      setMessage(null);
    } else {
      const added = addGuest(guests, s.email, s.displayName);
      if (added.error) return setMessage(added.error);
      onChange({ attendees, guests: added.guests });
      setMessage(mode === 'create' ? 'External attendee will be invited after create.' : 'External attendee will be invited after save.');
    }
    setText('');
    setActive(0);
  };

  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      if (suggestions.length === 0) return;
      setOpen(true);
      setActive((i) => (i + (e.key === 'ArrowDown' ? 1 : -1) + suggestions.length) % suggestions.length);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      const s = suggestions[active];
      if (s) pick(s);
      else if (allowGuests && isEmailAddress(text)) {
        const added = addGuest(guests, text, null);
        setMessage(added.error);
      }
    } else if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      setOpen(false);
      setText('');
    } else if (e.key === 'Backspace' && text === '') {
      if (guests.length > 0) onChange({ attendees, guests: guests.slice(0, -1) });
      else if (attendees.length > 0) onChange({ attendees: attendees.slice(0, -1), guests });
    }
  };

  return (
    <div className="cal-picker">
      <ul className="cal-chips" aria-label="Attendees">
        {attendees.map((a) => (
          <li key={a.id}>
            {a.displayName ?? a.id}
            <Button size="icon-xs" variant="ghost" aria-label={'Remove ' + (a.displayName ?? a.id)} onClick={() => onChange({ attendees: attendees.filter((x) => x.id !== a.id), guests })}>
              <X aria-hidden="true" />
            </Button>
          </li>
        ))}
        {guests.map((g) => (
          <li key={g.email} data-guest={g.email}>
            {g.displayName ?? g.email}
            <Button size="icon-xs" variant="ghost" aria-label={'Remove ' + (g.displayName ?? g.email)} onClick={() => onChange({ attendees, guests: guests.filter((x) => x.email !== g.email) })}>
              <X aria-hidden="true" />
            </Button>
          </li>
        ))}
      </ul>
      <Input
        aria-label="Attendees search"
        role="combobox"
        aria-expanded={open && suggestions.length > 0}
        placeholder={allowGuests ? 'Search users or enter an email...' : 'Search users...'}
        value={text}
        onFocus={() => setOpen(true)}
        onBlur={() => window.setTimeout(() => setOpen(false), 150)}
        onChange={(e) => {
          setText(e.target.value);
          setOpen(true);
          setActive(0);
        }}
        onKeyDown={onKeyDown}
      />
      {open && suggestions.length > 0 ? (
        <ul role="listbox" className="cal-suggestions">
          {suggestions.map((s, i) => (
            <li
              key={s.kind === 'user' ? s.user.id : 'guest:' + s.email}
              role="option"
              aria-selected={i === active}
              onMouseDown={(e) => {
                e.preventDefault();
                pick(s);
              }}
            >
              {s.kind === 'user' ? (s.user.displayName ?? s.user.email ?? s.user.id) : s.isNew ? 'Invite ' + s.email : (s.displayName ?? s.email)}
            </li>
          ))}
        </ul>
      ) : null}
      {message ? <p className="cal-muted" role="status">{message}</p> : null}
    </div>
  );
}
