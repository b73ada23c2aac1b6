// Images in a document. Uploaded ones live behind the service's bearer, so
// they load through the protected-file loader into a local address.
import { NodeViewWrapper, ReactNodeViewRenderer, type ReactNodeViewProps } from '@tiptap/react';
import { useFileUrl } from '@features/conversation/attachments/index.ts';
import { DocumentImage } from './schema.ts';

function ImageView({ node, selected }: ReactNodeViewProps) {
  const src = String(node.attrs.src ?? '');
  const alt = typeof node.attrs.alt === 'string' ? node.attrs.alt : '';
  const url = useFileUrl(src);
  return (
    <NodeViewWrapper className="document-image" data-selected={selected || undefined} data-src={src}>
      {url ? <img src={url} alt={alt} title={typeof node.attrs.title === 'string' ? node.attrs.title : undefined} draggable={false} /> : <span className="document-image-pending">{alt || 'Image'}</span>}
    </NodeViewWrapper>
  );
}

export const ShownImage = DocumentImage.extend({
  addNodeView() {
    return ReactNodeViewRenderer(ImageView);
  },
});
