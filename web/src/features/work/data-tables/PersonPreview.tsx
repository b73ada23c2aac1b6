// The person a typed user id names, as the hover cards know them.
import { useEffect, useState } from 'react';
import { displayNameOf, PersonAvatar, useEntityDataCallbacks, type AvatarEntity } from '@features/common/avatars/index.ts';

const USER_ID = /^user_[A-Za-z0-9_-]+$/;

export function PersonPreview({ userId }: { userId: string }) {
  const fetchers = useEntityDataCallbacks();
  const id = userId.trim();
  const [person, setPerson] = useState<AvatarEntity | null | 'unknown'>(null);
  useEffect(() => {
    setPerson(null);
    if (!USER_ID.test(id) || !fetchers.User) return;
    let live = true;
    const timer = setTimeout(() => {
      fetchers.User!(id, 'User').then(
        (found) => live && setPerson(found ? (found as AvatarEntity) : 'unknown'),
        () => live && setPerson('unknown'),
      );
    }, 200);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [fetchers, id]);
  if (person === null) return null;
  if (person === 'unknown') return <p className="dt-person-preview" data-state="unknown">No person with this id</p>;
  return (
    <p className="dt-person-preview">
      <PersonAvatar entity={person} size="xs" />
      <span>{displayNameOf(person)}</span>
    </p>
  );
}
