// Code blocks in a document; those in a diagram format show their picture
// under the code while editing, and in its place when reading.
import { NodeViewContent, NodeViewWrapper, ReactNodeViewRenderer, type ReactNodeViewProps } from '@tiptap/react';
import { DiagramBlock, diagramFormatOf } from '@ground/diagrams/index.ts';

function CodeBlockView({ node, editor }: ReactNodeViewProps) {
  const language = typeof node.attrs.language === 'string' && node.attrs.language ? node.attrs.language : null;
  const diagram = diagramFormatOf(language);
  return (
    <NodeViewWrapper className="document-code-block" data-diagram={diagram?.id}>
      <pre hidden={diagram !== null && !editor.isEditable}>
        <NodeViewContent<'code'> as="code" className={language ? 'language-' + language : undefined} />
      </pre>
      {diagram && <DiagramBlock format={diagram.id} source={node.textContent} live />}
    </NodeViewWrapper>
  );
}

export const codeBlockView = ReactNodeViewRenderer(CodeBlockView);
