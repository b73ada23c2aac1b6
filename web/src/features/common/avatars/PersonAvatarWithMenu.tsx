// The avatar with its "<name> actions" context menu and hover card.
import { ObjectActionsMenu } from '@ground/kit/index.ts';
import { avatarMenuActions, displayNameOf } from './person';
import { PersonAvatar, type PersonAvatarProps } from './PersonAvatar';
import { EntityHoverCard } from './EntityHoverCard';

export function PersonAvatarWithMenu({ origin, workspace, onOpen, ...props }: PersonAvatarProps & {
  origin: string;
  workspace: string | null;
  onOpen: (id: string) => void;
}) {
  const { entity } = props;
  const actions = avatarMenuActions(entity, origin, workspace).map((action) => ({
    id: action.id,
    label: action.label,
    onSelect: () => {
      if (action.id === 'open') {
        if (entity.id) onOpen(entity.id);
      } else if (action.value) {
        void navigator.clipboard?.writeText(action.value).catch(() => undefined);
      }
    },
  }));
  return (
    <ObjectActionsMenu name={displayNameOf(entity)} actions={actions}>
      <span data-slot="avatar-menu-trigger">
        <EntityHoverCard id={entity.id} onViewProfile={onOpen}>
          <PersonAvatar {...props} />
        </EntityHoverCard>
      </span>
    </ObjectActionsMenu>
  );
}
