-- love love_headless COUNT: makes COUNT sprite records, runs one update and quits, the least a
-- headless start of a scene of COUNT sprites can do.
local sprites = {}

function love.load(args)
  for i = 1, tonumber(args[1]) do
    sprites[i] = {name = "Sprite" .. i, picture = "pictures/p" .. (i % 8) .. ".png", x = i % 5, y = math.floor(i / 5)}
  end
end

function love.update(dt)
  love.event.quit()
end
