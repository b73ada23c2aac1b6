// The document editor: a tree (or markdown) in, the same out on every edit,
// with the formatting bar, links, images and find and replace around it.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { Editor, JSONContent } from '@tiptap/core';
import { EditorContent, useEditor } from '@tiptap/react';
import { Button, Dialog, Input, Spinner, toast } from '@ground/kit/index.ts';
import { loadHighlighter, loadedHighlighter } from '@features/conversation/message-content/index.ts';
import { holdsTree, setEditorContent } from './content-sync.ts';
import { editorExtensions, type FindMode } from './editor-extensions.ts';
import { FindBar } from './FindBar.tsx';
import { ImageDialog, type ImageChoice } from './ImageDialog.tsx';
import { ShownImage } from './ImageView.tsx';
import { codeBlockView } from './CodeBlockView.tsx';
import { IMAGE_SIZE_MESSAGE, IMAGE_TYPE_MESSAGE, fileContentPath, imageFileRefusal, isAllowedLink } from './link-rules.ts';
import { documentToMarkdown, markdownToDocument } from './markdown.ts';
import { DocumentMention } from './schema.ts';
import { useEditorServices } from './services.ts';
import { SuggestionController, SuggestionList } from './suggestions.tsx';
import { readStoredDocument } from './stored-content.ts';
import { Toolbar } from './Toolbar.tsx';
import './editor.css';

export const LINK_REFUSED = 'Links can be web, mail or phone addresses, or a path in this app.';
export const UPLOAD_NEEDS_TARVEL = 'Images can be uploaded in a Tarvel only.';
export const IMAGE_UPLOAD_FAILED = 'The image could not be uploaded.';

interface SurfaceProps {
  value: string;
  onChange: (value: string) => void;
  editable?: boolean;
  tarvelId?: string | null;
  // Whose "@" and "#" suggestions the editor offers; none without it.
  accountId?: string | null;
  placeholder?: string;
  read: (value: string) => JSONContent;
  write: (editor: Editor) => string;
  same: (editor: Editor, value: string) => boolean;
  label: string;
}

function LinkDialog({ editor, open, onOpenChange }: { editor: Editor; open: boolean; onOpenChange: (open: boolean) => void }) {
  const [href, setHref] = useState('');
  const [error, setError] = useState<string | null>(null);
  useEffect(() => {
    if (!open) return;
    setHref(String(editor.getAttributes('link').href ?? ''));
    setError(null);
  }, [open, editor]);
  const apply = () => {
    const value = href.trim();
    if (value === '') {
      editor.chain().focus().extendMarkRange('link').unsetLink().run();
      return onOpenChange(false);
    }
    if (!isAllowedLink(value)) return setError(LINK_REFUSED);
    const chain = editor.chain().focus().extendMarkRange('link');
    if (editor.state.selection.empty && !editor.isActive('link')) chain.insertContent({ type: 'text', text: value, marks: [{ type: 'link', attrs: { href: value } }] }).run();
    else chain.setLink({ href: value }).run();
    onOpenChange(false);
  };
  return (
    <Dialog open={open} onOpenChange={onOpenChange} title="Link">
      <form
        onSubmit={(event) => {
          event.preventDefault();
          apply();
        }}
      >
        <label>
          Address
          <Input autoFocus value={href} onChange={(e) => (setHref(e.target.value), setError(null))} placeholder="https://" />
        </label>
        {error && <p role="alert">{error}</p>}
        <Button type="submit">Apply</Button>
        {editor.isActive('link') && (
          <Button type="button" variant="ghost" onClick={() => (editor.chain().focus().extendMarkRange('link').unsetLink().run(), onOpenChange(false))}>
            Remove link
          </Button>
        )}
      </form>
    </Dialog>
  );
}

// Code blocks are coloured once the shared highlighter is in; the editor
// waits for it (or goes without it when it cannot load).
function EditorSurface(props: SurfaceProps) {
  const [highlighter, setHighlighter] = useState<{ lowlight: unknown } | null>(() => loadedHighlighter());
  useEffect(() => {
    if (highlighter) return;
    void loadHighlighter().then(setHighlighter, () => setHighlighter({ lowlight: null }));
  }, [highlighter]);
  return highlighter ? <LoadedSurface {...props} lowlight={highlighter.lowlight} /> : <Spinner label="Loading the editor" />;
}

function LoadedSurface({ value, onChange, editable = true, tarvelId = null, accountId = null, placeholder, read, write, same, label, lowlight }: SurfaceProps & { lowlight: unknown }) {
  const services = useEditorServices();
  const [find, setFind] = useState<FindMode | null>(null);
  const [linkOpen, setLinkOpen] = useState(false);
  const [imageOpen, setImageOpen] = useState(false);
  const onChangeRef = useRef(onChange);
  onChangeRef.current = onChange;
  const lastEmitted = useRef<string | null>(null);
  const editorRef = useRef<Editor | null>(null);
  const context = useRef({ tarvelId, services, editable });
  context.current = { tarvelId, services, editable };

  const uploadImages = useCallback((files: File[], pos: number | null): boolean => {
    const { tarvelId: tarvel, services: svc, editable: canEdit } = context.current;
    if (!canEdit) return false;
    if (!tarvel || !svc) {
      toast.error(UPLOAD_NEEDS_TARVEL);
      return true;
    }
    for (const file of files) {
      const refusal = imageFileRefusal(file);
      if (refusal) {
        toast.error(refusal === 'type' ? IMAGE_TYPE_MESSAGE : IMAGE_SIZE_MESSAGE);
        continue;
      }
      void svc.uploadImage(tarvel, file).then(
        (fileId) => {
          const editor = editorRef.current;
          if (!editor || editor.isDestroyed) return;
          const node = { type: 'image', attrs: { src: fileContentPath(fileId), alt: file.name } };
          const at = pos !== null && pos <= editor.state.doc.content.size ? pos : editor.state.selection.to;
          editor.chain().focus().insertContentAt(at, node).run();
        },
        () => toast.error(IMAGE_UPLOAD_FAILED),
      );
    }
    return true;
  }, []);

  const suggestions = useMemo(() => new SuggestionController(), []);
  const extensions = useMemo(
    () =>
      editorExtensions({
        placeholder,
        lowlight,
        image: ShownImage,
        codeView: codeBlockView,
        mention: DocumentMention.configure({ suggestions: suggestions.triggers() }),
        openFind: (mode) => setFind(mode),
        openLink: () => context.current.editable && setLinkOpen(true),
        dropImages: (files, pos) => uploadImages(files, pos),
      }),
    // The schema is fixed for the editor's life.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [],
  );

  const editor = useEditor({
    extensions,
    editable,
    immediatelyRender: true,
    editorProps: { attributes: { 'aria-label': label, class: 'document-editor-content' } },
    onUpdate: ({ editor: current }) => {
      const next = write(current);
      lastEmitted.current = next;
      onChangeRef.current(next);
    },
  });
  editorRef.current = editor;

  useEffect(() => {
    if (!editor || value === lastEmitted.current || same(editor, value)) return;
    lastEmitted.current = null;
    setEditorContent(editor, read(value));
  }, [editor, value, read, same]);

  useEffect(() => {
    if (editor && editor.isEditable !== editable) editor.setEditable(editable, false);
  }, [editor, editable]);

  if (!editor) return null;
  return (
    <div className="document-editor" data-editable={editable || undefined}>
      {editable && <Toolbar editor={editor} onLink={() => setLinkOpen(true)} onImage={() => setImageOpen(true)} onFind={() => setFind('find')} />}
      {find && <FindBar editor={editor} mode={find} onClose={() => setFind(null)} />}
      <EditorContent editor={editor} />
      {editable && accountId && <SuggestionList editor={editor} controller={suggestions} accountId={accountId} />}
      {editable && <LinkDialog editor={editor} open={linkOpen} onOpenChange={setLinkOpen} />}
      {editable && (
        <ImageDialog
          open={imageOpen}
          onOpenChange={setImageOpen}
          tarvelId={tarvelId}
          services={services}
          onInsert={(choice: ImageChoice) => {
            setImageOpen(false);
            editor.chain().focus().setImage({ src: choice.src, alt: choice.alt ?? undefined }).run();
          }}
          onUpload={(files) => {
            setImageOpen(false);
            uploadImages(files, null);
          }}
        />
      )}
    </div>
  );
}

export interface DocumentEditorProps {
  // The stored document: a JSON tree string, or what older saves left.
  value: string;
  onChange: (value: string) => void;
  editable?: boolean;
  tarvelId?: string | null;
  accountId?: string | null;
}

const readTree = (value: string) => readStoredDocument(value);
const writeTree = (editor: Editor) => JSON.stringify(editor.getJSON());
const sameTree = (editor: Editor, value: string) => holdsTree(editor, readStoredDocument(value));

export function DocumentEditor(props: DocumentEditorProps) {
  return <EditorSurface {...props} read={readTree} write={writeTree} same={sameTree} label="Document" />;
}

export interface MarkdownEditorProps {
  value: string;
  onChange: (markdown: string) => void;
  editable?: boolean;
  tarvelId?: string | null;
  accountId?: string | null;
  placeholder?: string;
}

export const MARKDOWN_PLACEHOLDER = 'Write markdown...';
const writeMarkdown = (editor: Editor) => documentToMarkdown(editor.getJSON());
const sameMarkdown = (editor: Editor, value: string) => value === writeMarkdown(editor) || holdsTree(editor, markdownToDocument(value));

export function MarkdownEditor({ placeholder = MARKDOWN_PLACEHOLDER, ...props }: MarkdownEditorProps) {
  return <EditorSurface {...props} placeholder={placeholder} read={markdownToDocument} write={writeMarkdown} same={sameMarkdown} label="Markdown" />;
}
