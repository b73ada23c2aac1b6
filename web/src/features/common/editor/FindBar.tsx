// Find and replace over the document, on the editor's search plugin.
import { useEffect, useRef, useState } from 'react';
import type { Editor } from '@tiptap/core';
import { SearchQuery, findNext, findPrev, getMatchHighlights, replaceAll, replaceNext, setSearchState } from 'prosemirror-search';
import { Button, Input } from '@ground/kit/index.ts';
import type { FindMode } from './editor-extensions.ts';

export function FindBar({ editor, mode, onClose }: { editor: Editor; mode: FindMode; onClose: () => void }) {
  const [find, setFind] = useState('');
  const [replace, setReplace] = useState('');
  const [matchCase, setMatchCase] = useState(false);
  const [count, setCount] = useState(0);
  const findRef = useRef<HTMLInputElement>(null);

  useEffect(() => {
    findRef.current?.focus();
    findRef.current?.select();
  }, [mode]);

  useEffect(() => {
    const apply = () => {
      const query = new SearchQuery({ search: find, caseSensitive: matchCase, replace, literal: true });
      const current = editor.state;
      editor.view.dispatch(setSearchState(current.tr, query));
    };
    apply();
    const recount = () => setCount(find === '' ? 0 : getMatchHighlights(editor.state).find().length);
    recount();
    editor.on('transaction', recount);
    return () => void editor.off('transaction', recount);
  }, [editor, find, replace, matchCase]);

  useEffect(
    () => () => {
      if (!editor.isDestroyed) editor.view.dispatch(setSearchState(editor.state.tr, new SearchQuery({ search: '' })));
    },
    [editor],
  );

  const run = (command: typeof findNext) => {
    command(editor.state, editor.view.dispatch);
  };
  const close = () => {
    onClose();
    editor.commands.focus();
  };

  return (
    <div
      className="document-find"
      role="search"
      aria-label="Find and replace"
      onKeyDown={(event) => {
        if (event.key === 'Escape') {
          event.preventDefault();
          close();
        } else if (event.key === 'Enter' && event.target === findRef.current) {
          event.preventDefault();
          run(event.shiftKey ? findPrev : findNext);
        }
      }}
    >
      <Input ref={findRef} aria-label="Find" placeholder="Find" value={find} onChange={(e) => setFind(e.target.value)} />
      <label className="document-find-case">
        <input type="checkbox" checked={matchCase} onChange={(e) => setMatchCase(e.target.checked)} />
        Match case
      </label>
      <Button variant="ghost" size="sm" disabled={count === 0} onClick={() => run(findPrev)} title="Previous (Ctrl+Shift+G)">
        Previous
      </Button>
      <Button variant="ghost" size="sm" disabled={count === 0} onClick={() => run(findNext)} title="Next (Ctrl+G)">
        Next
      </Button>
      {find !== '' && <span className="document-find-status" role="status">{count === 0 ? 'No results' : count === 1 ? '1 match' : `${count} matches`}</span>}
      {mode === 'replace' && editor.isEditable && (
        <>
          <Input aria-label="Replace with" placeholder="Replace with" value={replace} onChange={(e) => setReplace(e.target.value)} />
          <Button variant="outline" size="sm" disabled={count === 0} onClick={() => run(replaceNext)}>
            Replace
          </Button>
          <Button variant="outline" size="sm" disabled={count === 0} onClick={() => run(replaceAll)}>
            Replace all
          </Button>
        </>
      )}
      <Button variant="ghost" size="sm" onClick={close} aria-label="Close find and replace">
        Close
      </Button>
    </div>
  );
}
