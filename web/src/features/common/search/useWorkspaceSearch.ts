// The search dialog's state: the text, the lexical answer with the text it
// answered, the related answer, their generation counters and timers. All
// of it starts again on every opening.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import {
  buildSections,
  EMPTY_RESULTS,
  LEXICAL_DELAY_MS,
  libraryResult,
  placeholderLine,
  RELATED_DELAY_MS,
  RELATED_FIRST,
  RELATED_MIN_LENGTH,
  RELATED_SLOW_MS,
  resultsOfAnswer,
  type AnswerLibraryItem,
  type LexicalState,
  type LocalSources,
  type RelatedState,
  type SearchAnswer,
  type SearchSection,
} from './results.ts';

export interface SearchVariables {
  accountId: string;
  query?: string;
  messageQuery: string;
  includeArtifacts: boolean;
  includeTarvels: boolean;
  includeMessages: boolean;
}

export interface RelatedVariables {
  accountId: string;
  query: string;
  first: number;
}

export interface SearchFetchers {
  search(variables: SearchVariables): Promise<SearchAnswer>;
  related(variables: RelatedVariables): Promise<readonly AnswerLibraryItem[]>;
}

export interface WorkspaceSearchOptions {
  open: boolean;
  accountId: string | null;
  local: LocalSources;
  laneComplete: boolean;
  fetchers: SearchFetchers;
}

export interface WorkspaceSearch {
  text: string;
  setText(text: string): void;
  sections: SearchSection[];
  line: string | null;
  failed: boolean;
  retry(): void;
  retryRelated(): void;
}

export function searchVariablesOf(accountId: string, trimmed: string, laneComplete: boolean): SearchVariables {
  const some = trimmed !== '';
  return {
    accountId,
    ...(some ? { query: trimmed } : {}),
    messageQuery: trimmed,
    includeArtifacts: some,
    includeTarvels: !laneComplete,
    includeMessages: some,
  };
}

export function useWorkspaceSearch({ open, accountId, local, laneComplete, fetchers }: WorkspaceSearchOptions): WorkspaceSearch {
  const [text, setText] = useState('');
  const [lexical, setLexical] = useState<LexicalState | null>(null);
  const [lexicalPending, setLexicalPending] = useState(false);
  const [failed, setFailed] = useState(false);
  const [lexicalRound, setLexicalRound] = useState(0);
  const [related, setRelated] = useState<RelatedState | null>(null);
  const [relatedPending, setRelatedPending] = useState(false);
  const [relatedSlow, setRelatedSlow] = useState(false);
  const [relatedFailed, setRelatedFailed] = useState(false);
  const [relatedRound, setRelatedRound] = useState(0);
  const lexicalGeneration = useRef(0);
  const relatedGeneration = useRef(0);
  const latest = useRef({ fetchers, laneComplete, accountId });
  latest.current = { fetchers, laneComplete, accountId };
  const trimmed = text.trim();

  useEffect(() => {
    if (!open) {
      // Answers still on their way belong to a closed dialog.
      lexicalGeneration.current += 1;
      relatedGeneration.current += 1;
      return;
    }
    setText('');
    setLexical(null);
    setLexicalPending(false);
    setFailed(false);
    setRelated(null);
    setRelatedPending(false);
    setRelatedSlow(false);
    setRelatedFailed(false);
  }, [open]);

  useEffect(() => {
    if (!open) return undefined;
    const { laneComplete: complete, accountId: account } = latest.current;
    // With the lane complete an empty text needs nothing of the service.
    if (trimmed === '' && complete) {
      lexicalGeneration.current += 1;
      setLexicalPending(false);
      setLexical({ text: '', results: EMPTY_RESULTS });
      return undefined;
    }
    setLexicalPending(true);
    const timer = setTimeout(() => {
      const mine = ++lexicalGeneration.current;
      const asked = account ? latest.current.fetchers.search(searchVariablesOf(account, trimmed, complete)) : Promise.resolve<SearchAnswer>({});
      asked.then(
        (answer) => {
          if (mine !== lexicalGeneration.current) return;
          setLexical({ text: trimmed, results: resultsOfAnswer(answer, trimmed) });
          setFailed(false);
          setLexicalPending(false);
        },
        (error: unknown) => {
          if (mine !== lexicalGeneration.current) return;
          console.warn('Workspace command object search failed', error);
          setLexical({ text: trimmed, results: EMPTY_RESULTS });
          setFailed(trimmed !== '');
          setLexicalPending(false);
        },
      );
    }, LEXICAL_DELAY_MS);
    return () => clearTimeout(timer);
  }, [open, trimmed, lexicalRound]);

  const lexicalArrived = lexical !== null && lexical.text === trimmed && !lexicalPending;
  const relatedDone = related !== null && related.text === trimmed;
  useEffect(() => {
    if (!open || !lexicalArrived || trimmed.length < RELATED_MIN_LENGTH || relatedDone) return undefined;
    const account = latest.current.accountId;
    if (!account) return undefined;
    let slowTimer: ReturnType<typeof setTimeout> | undefined;
    const timer = setTimeout(() => {
      const mine = ++relatedGeneration.current;
      setRelatedPending(true);
      setRelatedSlow(false);
      setRelatedFailed(false);
      slowTimer = setTimeout(() => mine === relatedGeneration.current && setRelatedSlow(true), RELATED_SLOW_MS);
      latest.current.fetchers.related({ accountId: account, query: trimmed, first: RELATED_FIRST }).then(
        (items) => {
          if (mine !== relatedGeneration.current) return;
          clearTimeout(slowTimer);
          setRelated({ text: trimmed, items: items.map(libraryResult) });
          setRelatedPending(false);
          setRelatedSlow(false);
        },
        (error: unknown) => {
          if (mine !== relatedGeneration.current) return;
          clearTimeout(slowTimer);
          console.warn('Workspace command related search failed', error);
          setRelated({ text: trimmed, items: [] });
          setRelatedFailed(true);
          setRelatedPending(false);
          setRelatedSlow(false);
        },
      );
    }, RELATED_DELAY_MS);
    return () => {
      clearTimeout(timer);
      // A text changed before the answer came: the answer is for the old one.
      relatedGeneration.current += 1;
      clearTimeout(slowTimer);
      setRelatedPending(false);
      setRelatedSlow(false);
    };
  }, [open, lexicalArrived, trimmed, relatedDone, relatedRound]);

  const retry = useCallback(() => {
    setFailed(false);
    setLexicalRound((n) => n + 1);
  }, []);
  const retryRelated = useCallback(() => {
    setRelated(null);
    setRelatedFailed(false);
    setRelatedRound((n) => n + 1);
  }, []);

  const sections = useMemo(
    () =>
      buildSections({
        text,
        local,
        laneComplete,
        lexical,
        lexicalPending,
        related,
        relatedPending,
        relatedFailed: relatedFailed && related?.text === trimmed,
        relatedSlow,
      }),
    [text, trimmed, local, laneComplete, lexical, lexicalPending, related, relatedPending, relatedFailed, relatedSlow],
  );
  const line = placeholderLine(text, sections, lexicalPending || relatedPending);
  return { text, setText, sections, line, failed: failed && trimmed !== '', retry, retryRelated };
}
