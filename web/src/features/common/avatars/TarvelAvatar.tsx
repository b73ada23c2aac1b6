// A tarvel's avatar: a 4:3 frame of two open strokes (closed when
// protected) around its icon or letter, with a status mark in a gap.
import { useState } from 'react';
import { Lock } from 'lucide-react';
import {
  statusMarkSize, tarvelColourOf, tarvelFrame, tarvelHueOf, tarvelMarkOf, TARVEL_AVATAR_SIZES,
  type IconReactionLike, type LinkedAccount, type TarvelAvatarSize,
} from './tarvel';

export interface TarvelAvatarInput {
  name: string;
  color?: string | null;
  iconReaction?: IconReactionLike | null;
  isProtected?: boolean;
  visibility?: string | null;
}

export function TarvelAvatar({ tarvel, size = 'md', active = false, linkedAccount = null }: {
  tarvel: TarvelAvatarInput;
  size?: TarvelAvatarSize;
  active?: boolean;
  linkedAccount?: LinkedAccount | null;
}) {
  const height = TARVEL_AVATAR_SIZES[size];
  const width = Math.round((height * 4) / 3);
  const hue = tarvelHueOf(tarvel.color, tarvel.name);
  const colour = `hsl(${hue} 70% 50%)`;
  const frame = tarvelFrame(height, { protected: tarvel.isProtected, active });
  const mark = tarvelMarkOf(tarvel.iconReaction, tarvel.name);
  const [customFailed, setCustomFailed] = useState(false);
  const isPrivate = (tarvel.visibility ?? '').toUpperCase() === 'PRIVATE';
  const status = linkedAccount ? 'account' : isPrivate ? 'private' : null;
  const markSize = statusMarkSize(height, Boolean(linkedAccount?.logoUrl));
  const inset = frame.stroke / 2;
  const w = width - frame.stroke;
  const h = height - frame.stroke;
  // Two open strokes: top-left and bottom-right corners, leaving gaps.
  const r = Math.min(frame.radius, h / 2);
  const open = `M ${inset} ${inset + h * 0.7} V ${inset + r} Q ${inset} ${inset} ${inset + r} ${inset} H ${inset + w * 0.7}` +
    ` M ${inset + w} ${inset + h * 0.3} V ${inset + h - r} Q ${inset + w} ${inset + h} ${inset + w - r} ${inset + h} H ${inset + w * 0.3}`;
  return (
    <span data-slot="tarvel-avatar" data-colour={tarvelColourOf(tarvel.color, tarvel.name)} data-protected={tarvel.isProtected || undefined} data-active={active || undefined} role="img" aria-label={tarvel.name} style={{ position: 'relative', display: 'inline-block', width, height }}>
      <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`} aria-hidden="true">
        {frame.closed ? (
          <rect x={inset} y={inset} width={w} height={h} rx={r} fill={colour} fillOpacity={frame.fillOpacity} stroke={colour} strokeWidth={frame.stroke} />
        ) : (
          <>
            {frame.fillOpacity > 0 ? <rect x={inset} y={inset} width={w} height={h} rx={r} fill={colour} fillOpacity={frame.fillOpacity} /> : null}
            <path d={open} fill="none" stroke={colour} strokeWidth={frame.stroke} strokeLinecap="round" />
          </>
        )}
      </svg>
      <span data-slot="tarvel-avatar-mark" style={{ position: 'absolute', inset: 0, display: 'grid', placeItems: 'center', fontSize: Math.round(height * 0.55), color: colour }}>
        {mark.kind === 'emoji' ? mark.emoji : null}
        {mark.kind === 'letter' ? mark.letter : null}
        {mark.kind === 'custom' ? (
          mark.imageUrl && !customFailed ? (
            <img src={mark.imageUrl} alt={`:${mark.name}:`} width={Math.round(height * 0.6)} height={Math.round(height * 0.6)} onError={() => setCustomFailed(true)} />
          ) : (
            <span data-slot="tarvel-avatar-custom-text">{`:${mark.name}:`}</span>
          )
        ) : null}
      </span>
      {status ? (
        <span data-slot="tarvel-avatar-status" data-status={status} style={{ position: 'absolute', right: 0, bottom: 0, width: markSize, height: markSize }}>
          {status === 'account' && linkedAccount?.logoUrl ? (
            <img src={linkedAccount.logoUrl} alt={linkedAccount.name} width={markSize} height={markSize} />
          ) : status === 'private' ? (
            <Lock aria-label="private" size={markSize} />
          ) : (
            <span aria-label={linkedAccount?.name}>{(linkedAccount?.name ?? '').slice(0, 1).toUpperCase()}</span>
          )}
        </span>
      ) : null}
    </span>
  );
}
