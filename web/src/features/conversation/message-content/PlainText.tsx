// Words from a message as text: custom reaction tokens as their images and,
// where asked, found addresses as links.
import { Fragment, type ReactNode } from 'react';
import { CustomReactionImage } from './CustomReactionImage.tsx';
import { splitCustomReactionTokens } from './tokens.ts';
import { findAddresses } from './autolink.ts';
import { ContentLink } from './ContentLink.tsx';
import { useContentEnvironment } from './context.tsx';

function Tokens({ text }: { text: string }) {
  const { reactions } = useContentEnvironment();
  const pieces = splitCustomReactionTokens(text, reactions);
  if (pieces.length === 1 && pieces[0].kind === 'text') return <>{text}</>;
  return (
    <>
      {pieces.map((piece, i) =>
        piece.kind === 'text' ? (
          <Fragment key={i}>{piece.text}</Fragment>
        ) : (
          <CustomReactionImage key={i} name={piece.type.name} imageUrl={piece.type.imageUrl} size="text" />
        ),
      )}
    </>
  );
}

export function PlainText({ text, findLinks = false }: { text: string; findLinks?: boolean }): ReactNode {
  if (!findLinks) return <Tokens text={text} />;
  return (
    <>
      {findAddresses(text).map((segment, i) =>
        segment.kind === 'text' ? (
          <Tokens key={i} text={segment.text} />
        ) : (
          <ContentLink key={i} href={segment.href}>
            {segment.text}
          </ContentLink>
        ),
      )}
    </>
  );
}
