// placeholder until the album readers land
