-- love love_sprites COUNT FRAMES PICTURE...
-- Draws COUNT sprites on a grid, from the pictures given (absolute paths), every frame, and quits
-- after FRAMES frames. It redraws every frame, as LÖVE's loop always does.
local sprites, frames, drawn = {}, 0, 0

function love.load(args)
  local count, pictures = tonumber(args[1]), {}
  frames = tonumber(args[2])
  for i = 3, #args do
    local file = assert(io.open(args[i], "rb"))
    local bytes = file:read("*a")
    file:close()
    pictures[#pictures + 1] = love.graphics.newImage(love.filesystem.newFileData(bytes, args[i]))
  end
  local columns = math.ceil(math.sqrt(count * 16 / 9))
  for i = 0, count - 1 do
    sprites[#sprites + 1] = {
      image = pictures[i % #pictures + 1],
      x = 40 + (i % columns) * (1200 / columns),
      y = 40 + math.floor(i / columns) * (1200 / columns),
    }
  end
end

function love.draw()
  for _, s in ipairs(sprites) do love.graphics.draw(s.image, s.x, s.y) end
  drawn = drawn + 1
  if drawn >= frames then love.event.quit() end
end
