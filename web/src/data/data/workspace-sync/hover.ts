// The hover card of a sidebar row, from its `metadata.hover`: invalid parts
// are dropped, so a half-written card still shows what is sound.
import type { HoverCard, HoverParticipant } from './types.ts';
import { integer, isObject, nonEmpty, text } from './values.ts';

const ITEM_TYPE = /^[a-z][a-z_]{0,63}$/;

function nonNegative(value: unknown): number | null {
  const n = integer(value);
  return n !== null && n >= 0 ? n : null;
}

// A code source named by a local path or a machine address would show where
// a person keeps their files; such names never reach the card.
export function looksLocal(name: string): boolean {
  return (
    name.startsWith('/') ||
    name.startsWith('~') ||
    name.startsWith('file:') ||
    /^[A-Za-z]:[\\/]/.test(name) ||
    /^[A-Za-z][A-Za-z0-9+.-]*:\/\//.test(name) ||
    /^[^@\s/]+@[^:\s/]+:.+/.test(name)
  );
}

function soundSubpath(value: string): boolean {
  return value.split('/').every((segment) => segment !== '' && segment !== '..');
}

function participants(value: unknown): HoverParticipant[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const out: HoverParticipant[] = [];
  for (const entry of value) {
    if (!isObject(entry)) continue;
    const id = nonEmpty(entry.id) ?? nonEmpty(entry.userId);
    const displayName = nonEmpty(entry.displayName) ?? nonEmpty(entry.name) ?? nonEmpty(entry.label);
    if (id === null || displayName === null || seen.has(id)) continue;
    seen.add(id);
    out.push({ id, displayName, handle: text(entry.handle), avatarUrl: text(entry.avatarUrl) });
  }
  return out;
}

function itemCounts(value: unknown): { type: string; count: number }[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const out: { type: string; count: number }[] = [];
  for (const entry of value) {
    if (!isObject(entry) || typeof entry.type !== 'string') continue;
    const type = entry.type.toLowerCase();
    const count = nonNegative(entry.count);
    if (!ITEM_TYPE.test(type) || count === null || seen.has(type)) continue;
    seen.add(type);
    out.push({ type, count });
  }
  return out;
}

function codeSource(value: unknown): HoverCard['codeSource'] {
  if (!isObject(value)) return null;
  const displayName = nonEmpty(value.displayName);
  if (displayName === null || looksLocal(displayName)) return null;
  const subpath = text(value.repositorySubpath);
  if (subpath !== null && !soundSubpath(subpath)) return null;
  return {
    displayName,
    provider: text(value.provider),
    repositorySubpath: subpath,
    connectedUserCount: nonNegative(value.connectedUserCount),
  };
}

export function parseHoverCard(metadata: unknown): HoverCard | null {
  if (!isObject(metadata) || !isObject(metadata.hover)) return null;
  const hover = metadata.hover;
  const version = integer(hover.schemaVersion);
  const people = participants(hover.participants);
  const recent = Array.isArray(hover.recentActivity) ? hover.recentActivity.slice(0, 31).map((n) => nonNegative(n) ?? 0) : [];
  const folderUsers = nonNegative(hover.localFolderConnectedUserCount);
  return {
    schemaVersion: version !== null && version > 0 ? version : 1,
    summary: text(hover.summary),
    createdAt: text(hover.createdAt),
    itemCounts: itemCounts(hover.itemCounts),
    recentActivity: recent,
    participantCount: Math.max(nonNegative(hover.participantCount) ?? 0, people.length),
    ...(folderUsers !== null ? { localFolderConnectedUserCount: folderUsers } : {}),
    participants: people,
    codeSource: codeSource(hover.codeSource),
  };
}
