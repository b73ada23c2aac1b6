// The formatting bar: marks, blocks, alignment, colours, links, tables,
// images and find and replace, each with its key where it has one. A tool
// shows a word or an icon, never a stand-in glyph its name does not say.
import { useState, type ReactNode } from 'react';
import type { Editor } from '@tiptap/core';
import { useEditorState } from '@tiptap/react';
import { Code, List, ListOrdered, ListTodo, Minus, Quote, SquareCode, Subscript, Superscript, TextAlignCenter, TextAlignEnd, TextAlignStart } from 'lucide-react';
import { Button, DropdownMenu, Popover, type MenuEntry } from '@ground/kit/index.ts';
import { HIGHLIGHTS, TEXT_COLOURS, type Swatch } from './palettes.ts';

const TABLE_GRID = 8;

function Tool({ label, keys, active, disabled, onClick, children }: { label: string; keys?: string; active?: boolean; disabled?: boolean; onClick: () => void; children: ReactNode }) {
  return (
    <Button
      variant="ghost"
      size="sm"
      aria-label={label}
      title={keys ? `${label} (${keys})` : label}
      aria-pressed={active ?? undefined}
      data-active={active || undefined}
      disabled={disabled}
      onMouseDown={(event) => event.preventDefault()}
      onClick={onClick}
    >
      {children}
    </Button>
  );
}

const swatchIcon = (swatch: Swatch) => <span className="document-swatch" aria-hidden="true" style={{ backgroundColor: swatch.hex }} />;

function TableGrid({ onPick }: { onPick: (rows: number, cols: number) => void }) {
  const [hover, setHover] = useState<[number, number]>([1, 1]);
  return (
    <div className="document-table-grid" role="grid" aria-label="Table size">
      {Array.from({ length: TABLE_GRID }, (_, r) => (
        <div role="row" key={r}>
          {Array.from({ length: TABLE_GRID }, (_, c) => (
            <button
              key={c}
              type="button"
              role="gridcell"
              aria-label={`${r + 1} × ${c + 1}`}
              data-lit={r < hover[0] && c < hover[1] ? '' : undefined}
              onMouseEnter={() => setHover([r + 1, c + 1])}
              onFocus={() => setHover([r + 1, c + 1])}
              onClick={() => onPick(r + 1, c + 1)}
            />
          ))}
        </div>
      ))}
      <p>{`${hover[0]} × ${hover[1]}`}</p>
    </div>
  );
}

export function Toolbar({ editor, onLink, onImage, onFind }: { editor: Editor; onLink: () => void; onImage: () => void; onFind: () => void }) {
  const [tableOpen, setTableOpen] = useState(false);
  const state = useEditorState({
    editor,
    selector: ({ editor: e }) => ({
      bold: e.isActive('bold'),
      italic: e.isActive('italic'),
      underline: e.isActive('underline'),
      strike: e.isActive('strike'),
      code: e.isActive('code'),
      superscript: e.isActive('superscript'),
      subscript: e.isActive('subscript'),
      bulletList: e.isActive('bulletList'),
      orderedList: e.isActive('orderedList'),
      taskList: e.isActive('taskList'),
      blockquote: e.isActive('blockquote'),
      codeBlock: e.isActive('codeBlock'),
      link: e.isActive('link'),
      table: e.isActive('table'),
      level: ([1, 2, 3, 4, 5, 6] as const).find((level) => e.isActive('heading', { level })) ?? 0,
    }),
  });
  const chain = () => editor.chain().focus();
  const headingEntries: MenuEntry[] = [
    { kind: 'item', id: 'paragraph', label: 'Paragraph', onSelect: () => chain().setParagraph().run() },
    ...([1, 2, 3, 4, 5, 6] as const).map<MenuEntry>((level) => ({ kind: 'item', id: `h${level}`, label: `Heading ${level}`, shortcut: `Ctrl+Alt+${level}`, onSelect: () => chain().toggleHeading({ level }).run() })),
  ];
  const colourEntries: MenuEntry[] = TEXT_COLOURS.map((swatch) => ({ kind: 'item', id: 'color-' + swatch.name, label: swatch.name, icon: swatchIcon(swatch), onSelect: () => chain().setColor(swatch.hex).run() }));
  const highlightEntries: MenuEntry[] = HIGHLIGHTS.map((swatch) => ({ kind: 'item', id: 'highlight-' + swatch.name, label: swatch.name, icon: swatchIcon(swatch), onSelect: () => chain().setHighlight({ color: swatch.hex }).run() }));
  const tableEntries: MenuEntry[] = [
    { kind: 'item', id: 'add-row', label: 'Add row', onSelect: () => chain().addRowAfter().run() },
    { kind: 'item', id: 'delete-row', label: 'Delete row', onSelect: () => chain().deleteRow().run() },
    { kind: 'item', id: 'add-column', label: 'Add column', onSelect: () => chain().addColumnAfter().run() },
    { kind: 'item', id: 'delete-column', label: 'Delete column', onSelect: () => chain().deleteColumn().run() },
    { kind: 'separator', id: 'sep' },
    { kind: 'item', id: 'delete-table', label: 'Delete table', destructive: true, onSelect: () => chain().deleteTable().run() },
  ];
  const menuButton = (label: string, text: string) => (
    <Button variant="ghost" size="sm" aria-label={label} title={label}>
      {text}
    </Button>
  );

  return (
    <div className="document-toolbar" role="toolbar" aria-label="Formatting">
      <DropdownMenu label="Text style" align="start" entries={headingEntries} trigger={menuButton('Text style', state.level ? `H${state.level}` : 'Text')} />
      <Tool label="Bold" keys="Ctrl+B" active={state.bold} onClick={() => chain().toggleBold().run()}><b>B</b></Tool>
      <Tool label="Italic" keys="Ctrl+I" active={state.italic} onClick={() => chain().toggleItalic().run()}><i>I</i></Tool>
      <Tool label="Underline" keys="Ctrl+U" active={state.underline} onClick={() => chain().toggleUnderline().run()}><u>U</u></Tool>
      <Tool label="Strikethrough" keys="Ctrl+Shift+S" active={state.strike} onClick={() => chain().toggleStrike().run()}><s>S</s></Tool>
      <Tool label="Inline Code" keys="Ctrl+E" active={state.code} onClick={() => chain().toggleCode().run()}><Code /></Tool>
      <Tool label="Superscript" keys="Ctrl+." active={state.superscript} onClick={() => chain().toggleSuperscript().run()}><Superscript /></Tool>
      <Tool label="Subscript" keys="Ctrl+," active={state.subscript} onClick={() => chain().toggleSubscript().run()}><Subscript /></Tool>
      <DropdownMenu label="Text colour" align="start" entries={colourEntries} trigger={menuButton('Text colour', 'A')} />
      <DropdownMenu label="Highlight" align="start" entries={highlightEntries} trigger={menuButton('Highlight', 'H')} />
      <Tool label="Link" keys="Ctrl+K" active={state.link} onClick={onLink}>Link</Tool>
      <Tool label="Align Left" keys="Ctrl+Shift+L" onClick={() => chain().setTextAlign('left').run()}><TextAlignStart /></Tool>
      <Tool label="Align Center" keys="Ctrl+Shift+E" onClick={() => chain().setTextAlign('center').run()}><TextAlignCenter /></Tool>
      <Tool label="Align Right" keys="Ctrl+Shift+R" onClick={() => chain().setTextAlign('right').run()}><TextAlignEnd /></Tool>
      <Tool label="Bullet List" keys="Ctrl+Shift+8" active={state.bulletList} onClick={() => chain().toggleBulletList().run()}><List /></Tool>
      <Tool label="Ordered List" keys="Ctrl+Shift+7" active={state.orderedList} onClick={() => chain().toggleOrderedList().run()}><ListOrdered /></Tool>
      <Tool label="Task List" keys="Ctrl+Shift+9" active={state.taskList} onClick={() => chain().toggleTaskList().run()}><ListTodo /></Tool>
      <Tool label="Blockquote" keys="Ctrl+Shift+B" active={state.blockquote} onClick={() => chain().toggleBlockquote().run()}><Quote /></Tool>
      <Tool label="Code Block" keys="Ctrl+Alt+C" active={state.codeBlock} onClick={() => chain().toggleCodeBlock().run()}><SquareCode /></Tool>
      <Tool label="Horizontal Rule" onClick={() => chain().setHorizontalRule().run()}><Minus /></Tool>
      <Popover open={tableOpen} onOpenChange={setTableOpen} label="Insert Table" align="start" trigger={menuButton('Insert Table', 'Table')}>
        <TableGrid
          onPick={(rows, cols) => {
            setTableOpen(false);
            chain().insertTable({ rows, cols, withHeaderRow: true }).run();
          }}
        />
      </Popover>
      {state.table && <DropdownMenu label="Table" align="start" entries={tableEntries} trigger={menuButton('Table options', 'Table options')} />}
      <Tool label="Insert Image" onClick={onImage}>Image</Tool>
      <Tool label="Find and replace" keys="Ctrl+F" onClick={onFind}>Find</Tool>
    </div>
  );
}
